/*
 * Cuts small texts into literals and slots and compares the resulting parts one by one. It also
 * covers the size reserved for output, the optional stripping of indentation and the loading of a
 * file that does not exist.
 */
#include <gmock/gmock.h>

#include "modules/web/resources/unTemplate.h"
#include "support/unTemporaryDirectory.h"

namespace velmarion {
namespace {

using enum TSlot;
using TParts = std::vector<std::pair<TSlot, std::string>>;

// Turns the parts into pairs, which can be compared as a whole and printed when they differ.
TParts PartsOf(const TTemplate& source) {
  TParts parts;
  for (const auto& [kind, content] : source.Parts) parts.emplace_back(kind, content);
  return parts;
}

TEST(Template, IsCutIntoLiteralsAndSlots) {
  // The parts begin and end with a literal, if need be an empty one, and slots stand between
  // literals. Tags match in any case. A slot that is never closed or has an unknown name stays in
  // the text as written.
  const struct {
    std::string_view text;
    TParts parts;
  } cases[] = {
      {"", {{Literal, ""}}},
      {"<p>a</p><WRITE MainBox>x</Write><p>b</p>", {{Literal, "<p>a</p>"}, {MainBox, "x"}, {Literal, "<p>b</p>"}}},
      {"<write title><b>t</b></write><write floorbox></write>",
       {{Literal, ""}, {Title, "<b>t</b>"}, {Literal, ""}, {FloorBox, ""}, {Literal, ""}}},
      {"a<write title</write>b", {{Literal, "a"}, {Title, ""}, {Literal, "b"}}},
      {"a<write title>never closed", {{Literal, "a<write title>never closed"}}},
      {"a<write other>x</write>b<write capbox></write>",
       {{Literal, "a<write other>x</write>b"}, {CapBox, ""}, {Literal, ""}}},
  };
  // One object serves every case, so each load must also replace the parts of the one before.
  TTemplate reloaded;
  for (const auto& [text, parts] : cases) {
    reloaded.LoadFromText(text);
    EXPECT_EQ(PartsOf(reloaded), parts) << text;
  }
}

TEST(Template, ReservesRoomForItsOwnTextAndTheSlots) {
  TTemplate page;
  page.LoadFromText("12<write title>345</write>6");
  // The 6 are the characters of 12, 345 and 6: a slot's default content counts, its tags do not.
  EXPECT_EQ(page.OutputSize, 4096 + 6);
}

TEST(Template, StripsOnlySpacesAfterCrLfAndOnlyWhenAsked) {
  const std::string text = " a b\r\n   c\r\n\r\n\t d\n e";
  TTemplate page;
  page.LoadFromText(text);
  EXPECT_EQ(PartsOf(page), (TParts{{Literal, text}}));

  // Takes effect on loading, so it is set before the text is loaded again. The spaces before c go;
  // those at the very start, after the tab and after a lone line feed stay.
  page.StripIndent = true;
  page.LoadFromText(text);
  EXPECT_EQ(PartsOf(page), (TParts{{Literal, " a b\r\nc\r\n\r\n\t d\n e"}}));
}

TEST(Template, NamesTheFileThatItCannotRead) {
  const TTemporaryDirectory directory;
  TTemplate page;
  page.LoadFromFile(directory / "absent.html");
  ASSERT_EQ(page.Parts.size(), 1);
  // The slash binds tighter than the plus, so the full stop inside the name is the one that ends
  // the message.
  EXPECT_THAT(page.Parts[0].Content, testing::HasSubstr("Не найден файл шаблона " + directory / "absent.html."));
}

}  // namespace
}  // namespace velmarion
