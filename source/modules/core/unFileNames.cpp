/*
 * Tells file types from leading bytes or from extensions, and handles the last number in a file
 * name. Both kinds of type lookup scan a small constant table and fall back to a default when
 * nothing matches. The number functions all build on FindLastNumber, except FillNumberMask, which
 * puts a value where MaskLastNumber left a star.
 */
#include "modules/core/unFileNames.h"

#include "modules/core/text/unText.h"

namespace velmarion {
namespace {

constexpr size_t NotFound = std::string_view::npos;
constexpr std::string_view RawExtension = ".raw";

struct TImageType {
  std::string_view Signature;
  std::string_view MimeType;
  std::string_view Extension;
};

// The escape in the PNG signature ends before "P", which is no hexadecimal digit, so each
// signature is two bytes long.
constexpr TImageType ImageTypes[] = {{"GI", "image/gif", ".gif"},
                                     {"II", "image/x-tiff", ".tif"},
                                     {"BM", "image/bmp", ".bmp"},
                                     {"\x89P", "image/x-png", ".png"},
                                     {"\xFF\xD8", "image/jpeg", ".jpg"}};

TImageType SniffImage(std::string_view bytes) {
  constexpr size_t MinImageSize = 4;
  for (const TImageType& type : ImageTypes) {
    // Needs four bytes though signatures have two, so a bare "BM" is not taken for a picture.
    if (bytes.size() >= MinImageSize && bytes.starts_with(type.Signature)) return type;
  }
  // The views point at constants, so callers may return them after this value is gone.
  return {.MimeType = "application/octet-stream", .Extension = RawExtension};
}

struct TSourceType {
  std::string_view Extension;
  TSyntaxNumber Syntax;
};

// A language's first extension is the one that it is written with.
constexpr TSourceType SourceTypes[] = {{".cpp", TSyntaxNumber::Cpp},   {".c", TSyntaxNumber::Cpp},
                                       {".dpr", TSyntaxNumber::Pas},   {".pas", TSyntaxNumber::Pas},
                                       {".java", TSyntaxNumber::Java}, {".cs", TSyntaxNumber::CsNet},
                                       {".js", TSyntaxNumber::JsNet},  {".vb", TSyntaxNumber::VbNet}};

struct TDigitRun {
  size_t Start = 0;
  size_t Length = 0;
};

TDigitRun FindLastNumber(std::string_view text) {
  const size_t last = text.find_last_of(DecimalDigits);
  if (last == NotFound) return {};
  // In "test12a07.in" last is 8 and the nearest non-digit before it is at 6, so the run starts at
  // 7 with length 2.
  const size_t before = text.find_last_not_of(DecimalDigits, last);
  const size_t start = before == NotFound ? 0 : before + 1;
  return {start, last + 1 - start};
}

}  // namespace

// Gives a view into `path`, empty when the path ends in a separator.
std::string_view ExtractFileName(std::string_view path) {
  const size_t separator = path.find_last_of("\\:");
  return separator == NotFound ? path : path.substr(separator + 1);
}

std::string_view GetImageMimeType(std::string_view bytes) { return SniffImage(bytes).MimeType; }

std::string_view GetImageExtension(std::string_view bytes) { return SniffImage(bytes).Extension; }

TSyntaxNumber SyntaxFromFileName(std::string_view fileName) {
  const std::string lowered = LowerCaseText(fileName);
  // The whole ending is compared, so ".c" does not catch "a.cs". Unknown extensions are taken for
  // Pascal.
  for (const auto& [extension, syntax] : SourceTypes) {
    if (lowered.ends_with(extension)) return syntax;
  }
  return TSyntaxNumber::Pas;
}

// The table order decides: Pas gives ".dpr", even for a file that came as ".pas".
std::string_view SyntaxToExtension(TSyntaxNumber syntax) {
  for (const TSourceType& type : SourceTypes) {
    if (type.Syntax == syntax) return type.Extension;
  }
  return RawExtension;
}

int ExtractLastNumber(std::string_view text) {
  const auto [start, length] = FindLastNumber(text);
  // No digits, or a number too big for an int, give 0.
  return TextToIntDef(text.substr(start, length), 0);
}

std::string MaskLastNumber(std::string_view text) {
  const auto [start, length] = FindLastNumber(text);
  // Length 0 means that there was no digit, and the empty result tells the caller so. Otherwise
  // "input07.txt" becomes "input*.txt".
  return length == 0 ? "" : std::string(text).replace(start, length, "*");
}

// Fills the first star only, with `value` as it stands, so leading zeros are kept. A pattern
// without a star gives an empty text.
std::string FillNumberMask(std::string_view pattern, std::string_view value) {
  const size_t star = pattern.find('*');
  return star == NotFound ? "" : std::string(pattern).replace(star, 1, value);
}

}  // namespace velmarion
