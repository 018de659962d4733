/*
 * Loads the site's templates, scripts, styles and pictures into their global lists and checks what
 * can be found there and how it was cut into parts. Most tests load from a temporary picture
 * directory; the style sheet test uses the real one, because it compares the sheet with the
 * pictures themselves. The lists outlive a test, so the fixture clears them after each.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "modules/web/resources/unResources.h"
#include "platform/unFiles.h"
#include "support/unTemporaryDirectory.h"

namespace velmarion {
namespace {

using enum TSlot;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Keeps the order of the slots, so a test also notices two that changed places.
std::vector<TSlot> SlotsOf(const TTemplate& source) {
  std::vector<TSlot> slots;
  for (const auto& part : source.Parts) {
    if (part.Kind != Literal) slots.push_back(part.Kind);
  }
  return slots;
}

// Joins the fixed text across the slots and leaves out whatever stands inside a slot.
std::string LiteralsOf(const TTemplate& source) {
  std::string text;
  for (const auto& part : source.Parts) {
    if (part.Kind == Literal) text += part.Content;
  }
  return text;
}

class Resources : public testing::Test {
 protected:
  // Runs after a failed assertion too, so that the next test does not start with this one's
  // resources.
  void TearDown() override { ClearResources(); }

  TTemporaryDirectory Images;
};

TEST_F(Resources, TemplatesHaveTheirSlotsAndNothingStray) {
  // The page templates do not depend on the picture directory, so loading must succeed for them
  // even when it does not exist.
  LoadResources(Images / "absent/");
  EXPECT_THAT(SlotsOf(PageTemplate),
              ElementsAre(Title, StyleTag, ScriptTag, BodyTag, CapBox, SideBox, MainBox, BottomBox, FloorBox));
  EXPECT_THAT(SlotsOf(FrameTemplate), ElementsAre(Title, StyleTag, ScriptTag, BodyTag, MainBox));
  EXPECT_THAT(SlotsOf(FragmentTemplate), ElementsAre(MainBox));
  EXPECT_THAT(SlotsOf(BareTemplate), ElementsAre(MainBox));

  const std::string declaration = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n";
  // No line may begin with a space, which shows that the indentation was stripped on loading.
  const auto wholePage = AllOf(StartsWith(declaration), Not(HasSubstr("\n ")), EndsWith("</body></html>"));
  EXPECT_THAT(LiteralsOf(PageTemplate), wholePage);
  EXPECT_THAT(LiteralsOf(FrameTemplate), wholePage);
  EXPECT_EQ(LiteralsOf(FragmentTemplate), declaration);
  EXPECT_EQ(LiteralsOf(BareTemplate), "");
}

TEST_F(Resources, ScriptIsServedInTheSitesCodePageUntilCleared) {
  LoadResources(Images.Path());
  const TScript* script = ScriptList.FindByName("common.js");
  ASSERT_TRUE(script);
  EXPECT_THAT(LiteralsOf(*script), AllOf(StartsWith("var velmarionVersion = \"2.4\";\r\n\r\nvar alreadyFocused"),
                                         HasSubstr("Сначала выделите текст"), EndsWith("}\r\n")));
  ClearResources();
  EXPECT_FALSE(ScriptList.FindByName("common.js"));
}

TEST_F(Resources, ScanTakesPicturesFromVisibleFolders) {
  // The folders must exist before files are written into them. The one called folder.png checks
  // that a directory with a picture's name is not taken for a picture.
  for (const char* folder : {"flags/small", ".hidden", "folder.png"})
    std::filesystem::create_directories(Images / folder);
  const struct {
    std::string_view name;
    // Names are relative to the picture directory and keep their subfolders. The extension counts
    // in either case, a bare "png" has none, and a picture in a folder whose name starts with a
    // dot is passed over.
    bool taken;
  } files[] = {{"logo.png", true}, {"PHOTO.JPG", true},  {"flags/ru.gif", true}, {"flags/small/en.ico", true},
               {"a.bmp", true},    {"notes.txt", false}, {"png", false},         {".hidden/a.png", false}};
  for (const auto& file : files) WriteFile(Images / file.name, "bytes");

  LoadResources(Images.Path());
  for (const auto& [name, taken] : files) EXPECT_EQ(ImageList.FindByName(name) != nullptr, taken) << name;
  EXPECT_FALSE(ImageList.FindByName("folder.png"));
}

TEST_F(Resources, PictureKeepsBytesThatLookLikeMarkers) {
  // The zero byte is made separately because a literal converted to a string would end at it. The
  // rest looks like a slot and an indented line, both of which would be altered if pictures were
  // read as templates.
  const std::string bytes = std::string(1, '\0') + "\n<write mainbox>x</write>\r\n  ";
  WriteFile(Images / "odd.png", bytes);
  LoadResources(Images.Path());
  const TImage* image = ImageList.FindByName("odd.png");
  ASSERT_TRUE(image);
  EXPECT_EQ(LiteralsOf(*image), bytes);
}

TEST_F(Resources, EveryBackgroundOfTheStyleSheetIsShipped) {
  LoadResources(VELMARION_IMAGES_DIRECTORY);
  const TStyle* style = StyleList.FindByName("screen.css");
  ASSERT_TRUE(style);
  ASSERT_THAT(SlotsOf(*style), AllOf(Not(testing::IsEmpty()), testing::Each(ImageDir)));
  // Literals and slots alternate, beginning with a literal, so the texts after a slot have the
  // indexes 2, 4 and so on. Each starts with the picture's file name, which ends at the closing
  // bracket of the url.
  for (size_t afterSlot = 2; afterSlot < style->Parts.size(); afterSlot += 2) {
    const std::string& text = style->Parts[afterSlot].Content;
    const std::string name = text.substr(0, text.find(')'));
    EXPECT_TRUE(ImageList.FindByName(name)) << name;
  }
}

TEST(MimeTypes, FollowTheLastExtensionInAnyCase) {
  EXPECT_EQ(MimeTable.GetFileMIMEType("pick.PNG"), "image/png");
  EXPECT_EQ(MimeTable.GetFileMIMEType("a.gif.jpg"), "image/jpeg");
  // Without a dot there is no extension, even if the whole name spells one.
  EXPECT_EQ(MimeTable.GetFileMIMEType("png"), "application/octet-stream");
}

}  // namespace
}  // namespace velmarion
