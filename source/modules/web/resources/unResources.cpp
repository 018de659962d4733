/*
 * Fills the global templates and resource lists, from texts compiled into the program and from
 * picture files on disk. LoadResources empties everything, builds the page skeletons, scans the
 * picture directory and adds the common script and the style sheet. One table of extensions serves
 * both to choose the files to load and to name their MIME type. The globals have no lock, so
 * loading has to be over before other threads read them.
 */
#include "modules/web/resources/unResources.h"

#include <fmt/core.h>

#include <optional>

#include "modules/core/unConfiguration.h"
#include "platform/unCodePage.h"
#include "platform/unFiles.h"

namespace velmarion {

TTemplate PageTemplate;
TTemplate FrameTemplate;
TTemplate FragmentTemplate;
TTemplate BareTemplate;

TImageList ImageList;
TScriptList ScriptList;
TStyleList StyleList;

namespace {

constexpr std::string_view HeadText =
#include "modules/web/resources/texts/head.html.inc"
    ;
constexpr std::string_view PageText =
#include "modules/web/resources/texts/page.html.inc"
    ;
constexpr std::string_view FrameText =
#include "modules/web/resources/texts/frame.html.inc"
    ;
constexpr std::string_view FragmentText =
#include "modules/web/resources/texts/fragment.html.inc"
    ;
constexpr std::string_view BareText =
#include "modules/web/resources/texts/bare.html.inc"
    ;
constexpr std::string_view CommonScriptText =
#include "modules/web/resources/texts/common.js.inc"
    ;
constexpr std::string_view ScreenStyleText =
#include "modules/web/resources/texts/screen.css.inc"
    ;

// A new entry here also makes ScanImages load files of that kind. Extensions include the dot.
constexpr struct {
  std::string_view Extension;
  std::string_view MimeType;
} ImageTypes[] = {
    {".png", "image/png"}, {".jpg", "image/jpeg"},   {".gif", "image/gif"},
    {".bmp", "image/bmp"}, {".ico", "image/x-icon"},
};

std::optional<std::string_view> ImageTypeOf(std::string_view fileName) {
  // Only the last dot counts: "a.b.gif" is a GIF, and a name without a dot has no type.
  const size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  for (const auto& [extension, mimeType] : ImageTypes) {
    if (SameText(fileName.substr(dot), extension)) return mimeType;
  }
  return std::nullopt;
}

// Expects bare line feeds; one that already follows a carriage return would get a second.
std::string WithCrLf(std::string_view text) {
  std::string result;
  for (const char letter : text) {
    if (letter == '\n') result += '\r';
    result += letter;
  }
  return result;
}

// Editors end a file with a line end, which would spoil a picture rendered through the bare template.
std::string_view WithoutLastLineEnd(std::string_view text) { return text.substr(0, text.find_last_not_of('\n') + 1); }

TTemplate BuildTemplate(std::string_view text) {
  TTemplate result;
  result.StripIndent = true;
  // The final line ends go before the conversion: afterwards the trimming would stop at a carriage
  // return and leave it in the text.
  result.LoadFromText(WithCrLf(WithoutLastLineEnd(text)));
  return result;
}

void BuildCommonScript() {
  TScript script{.Name = "common.js"};
  // The script is passed as an argument and not as part of the format string, so its own braces
  // are left alone.
  script.LoadFromText(WithCrLf(fmt::format("var velmarionVersion = \"{}\";\n\n{}", ProgramVersion, CommonScriptText)));
  ScriptList.Add(std::move(script));
}

void BuildScreenStyle() {
  TStyle style{.Name = "screen.css"};
  style.LoadFromText(WithCrLf(WithoutLastLineEnd(ScreenStyleText)));
  StyleList.Add(std::move(style));
}

// The name keeps its subdirectory, as in "flags/ru.gif", which is the form that FindByPath looks
// up.
void AddImageFile(const std::string& imagesDirectory, const std::string& name) {
  TImage image{.Name = name};
  image.Verbatim = true;
  image.LoadFromFile(imagesDirectory + name);
  ImageList.Add(std::move(image));
}

// `subDirectory` is empty or ends in "/".
void ScanImages(const std::string& imagesDirectory, const std::string& subDirectory) {
  for (const std::string& entry : ListDirectory(imagesDirectory + subDirectory)) {
    const std::string name = subDirectory + entry;
    if (DirectoryExists(imagesDirectory + name)) {
      // Skipping names with a leading dot keeps the recursion out of "." and "..", should the
      // listing contain them, and out of hidden directories.
      if (!entry.starts_with('.')) ScanImages(imagesDirectory, name + '/');
    } else if (ImageTypeOf(entry)) {
      AddImageFile(imagesDirectory, name);
    }
  }
}

}  // namespace

std::string_view TMimeTable::GetFileMIMEType(std::string_view fileName) const {
  // The type depends on the name alone; the content is not examined.
  return ImageTypeOf(fileName).value_or("application/octet-stream");
}

void LoadResources(const std::string& imagesDirectory) {
  // Add keeps the first resource of a name, so without this a second load would leave the old
  // entries in place.
  ClearResources();
  // Only the page and the frame start with the common head; the other two templates are used as
  // they stand.
  PageTemplate = BuildTemplate(std::string(HeadText).append(PageText));
  FrameTemplate = BuildTemplate(std::string(HeadText).append(FrameText));
  FragmentTemplate = BuildTemplate(FragmentText);
  BareTemplate = BuildTemplate(BareText);
  ScanImages(imagesDirectory, "");
  BuildCommonScript();
  BuildScreenStyle();
}

// Pointers obtained from the lists' Find methods are invalid after this call.
void ClearResources() {
  PageTemplate = FrameTemplate = FragmentTemplate = BareTemplate = {};
  ImageList = ScriptList = StyleList = {};
}

}  // namespace velmarion
