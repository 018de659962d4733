/*
 * Trims, changes case, parses, replaces, splits and encodes single-byte texts. Functions that
 * return std::string build a new text, while Split hands out views that last only as long as the
 * caller's characters do. Case mapping is left to the platform's code page functions, applied byte
 * by byte.
 */
#include "modules/core/text/unText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "platform/unCodePage.h"

namespace velmarion {
namespace {

bool IsBlank(char letter) { return letter == ' ' || IsControlChar(letter); }

// The ranges are spelled out so that Cyrillic letters, whose codes lie above 0x7F, count as
// unsafe.
bool IsSafeInUrl(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
         letter == '_' || letter == '-';
}

std::string MapLetters(std::string_view text, char (*map)(char)) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), map);
  return result;
}

}  // namespace

std::string Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string TrimTrailingDot(std::string_view text) {
  std::string result = Trim(text);
  // "Sum." loses its stop, while "." and "Sum.." stay as they are.
  if (result.size() > 1 && result.ends_with('.') && !result.ends_with("..")) result.pop_back();
  return result;
}

// Takes off every slash of either kind at the end, so a path made only of slashes becomes empty.
std::string StripTrailingSlashes(std::string_view path) {
  while (path.ends_with('/') || path.ends_with('\\')) path.remove_suffix(1);
  return std::string(path);
}

std::string LowerCaseText(std::string_view text) { return MapLetters(text, ToLower); }

std::string UpperCaseText(std::string_view text) { return MapLetters(text, ToUpper); }

std::optional<int> TryTextToInt(std::string_view text) {
  // from_chars takes "-" but not "+", so a plus is removed here. In "+-5" it stays, which makes
  // the parse fail instead of giving -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // An empty text or a number too big for an int sets error; "12a" parses as 12 but stops before
  // the end.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

int TextToIntDef(std::string_view text, int fallback) { return TryTextToInt(text).value_or(fallback); }

std::string ReplacePercentS(std::string_view pattern, std::string_view value) {
  std::string result(pattern);
  // npos is the largest size_t, so min picks whichever spelling comes first, and npos is left only
  // when neither is there.
  const size_t place = std::min(pattern.find("%s"), pattern.find("%S"));
  if (place != std::string_view::npos) result.replace(place, 2, value);
  return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at place 0 forever.
  if (from.empty()) return std::string(text);
  std::string result;
  for (size_t place = text.find(from); place != std::string_view::npos; place = text.find(from)) {
    result.append(text.substr(0, place)).append(to);
    text.remove_prefix(place + from.size());
  }
  result += text;
  return result;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t place = text.find(separator); place != std::string_view::npos; place = text.find(separator)) {
    pieces.push_back(text.substr(0, place));
    text.remove_prefix(place + 1);
  }
  // The rest after the last separator; an empty text therefore gives one empty piece.
  pieces.push_back(text);
  return pieces;
}

std::string PercentEncode(std::string_view text) {
  std::string result;
  for (const char letter : text) {
    if (IsSafeInUrl(letter)) {
      result += letter;
    } else {
      // Encodes the windows-1251 byte, not UTF-8: the Cyrillic capital A becomes "%C0", and a
      // blank "%20".
      result += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return result;
}

std::string NormalizeLineBreaks(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char letter : text) {
    // Looks at what was written, so in two LFs running the second follows an LF and gets its own
    // CR. A CR without an LF stays alone.
    if (letter == '\n' && !result.ends_with('\r')) result += '\r';
    result += letter;
  }
  return result;
}

}  // namespace velmarion
