/*
 * Adds up per-character pixel widths and cuts a text to a column. Fit decodes the stored text,
 * finds how many characters fit, then encodes the part that it keeps and closes the tags left open
 * in it. The regular and bold functions share this path and differ only in the width table.
 */
#include "modules/core/text/unTextWidth.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "modules/core/text/unEscape.h"

namespace velmarion {
namespace {

// Pixels, by windows-1251 code.
using TWidths = std::array<uint8_t, 256>;

// Indexed by the byte itself: the row comment is the high hexadecimal digit, the place in the row
// the low one. Control characters take no width.
constexpr TWidths Regular = {
    0,  0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 00
    0,  0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 10
    4,  4, 5, 9, 7, 12, 8,  3,  5,  5,  7,  9,  4,  5,  4,  5,   // 20
    7,  7, 7, 7, 7, 7,  7,  7,  7,  7,  5,  5,  9,  9,  9,  6,   // 30
    10, 8, 8, 9, 9, 7,  6,  9,  8,  5,  5,  8,  6,  9,  8,  9,   // 40
    7,  9, 8, 8, 7, 8,  8,  11, 8,  7,  8,  5,  5,  5,  9,  7,   // 50
    7,  7, 7, 6, 7, 7,  4,  7,  7,  3,  4,  7,  3,  11, 7,  7,   // 60
    7,  7, 5, 6, 4, 7,  7,  9,  7,  7,  6,  7,  5,  7,  9,  11,  // 70
    9,  6, 3, 5, 5, 9,  7,  7,  7,  17, 13, 5,  12, 8,  9,  8,   // 80
    7,  3, 3, 5, 5, 6,  7,  11, 11, 11, 10, 5,  11, 7,  7,  7,   // 90
    4,  8, 7, 5, 7, 6,  5,  7,  7,  11, 9,  7,  9,  5,  11, 5,   // A0
    6,  9, 5, 3, 5, 7,  7,  4,  7,  13, 7,  7,  4,  8,  6,  3,   // B0
    8,  8, 8, 6, 8, 7,  11, 7,  8,  8,  8,  8,  9,  8,  9,  8,   // C0
    7,  9, 7, 8, 9, 8,  9,  8,  11, 12, 9,  10, 7,  9,  11, 8,   // D0
    7,  7, 7, 5, 8, 7,  9,  6,  7,  7,  7,  7,  7,  7,  7,  7,   // E0
    7,  6, 5, 7, 9, 7,  8,  7,  9,  10, 8,  9,  7,  7,  10, 7,   // F0
};

constexpr TWidths Bold = {
    0,  0, 0, 0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 00
    0,  0, 0, 0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // 10
    4,  4, 7, 9, 8,  14, 10, 4,  6,  6,  8,  9,  4,  6,  4,  8,   // 20
    8,  8, 8, 8, 8,  8,  8,  8,  8,  8,  4,  4,  9,  9,  9,  7,   // 30
    11, 9, 8, 8, 9,  8,  8,  9,  9,  6,  6,  8,  7,  10, 9,  9,   // 40
    8,  9, 8, 8, 8,  9,  8,  12, 8,  8,  8,  6,  8,  6,  10, 8,   // 50
    8,  8, 8, 7, 8,  8,  5,  8,  8,  4,  5,  8,  4,  12, 8,  8,   // 60
    8,  8, 6, 7, 5,  8,  8,  10, 8,  8,  7,  8,  6,  8,  9,  11,  // 70
    10, 7, 4, 6, 6,  12, 8,  8,  8,  20, 13, 6,  13, 8,  10, 9,   // 80
    8,  4, 4, 7, 7,  7,  8,  11, 11, 11, 12, 6,  12, 8,  8,  8,   // 90
    4,  9, 8, 6, 8,  7,  6,  8,  8,  11, 8,  9,  9,  6,  11, 6,   // A0
    6,  9, 6, 4, 6,  8,  8,  4,  8,  14, 7,  9,  5,  8,  7,  4,   // B0
    9,  8, 8, 7, 10, 8,  12, 8,  9,  9,  8,  9,  10, 9,  9,  9,   // C0
    8,  8, 8, 9, 10, 8,  10, 9,  12, 13, 10, 12, 8,  8,  13, 8,   // D0
    8,  8, 8, 6, 9,  8,  12, 7,  7,  7,  8,  8,  9,  8,  8,  8,   // E0
    8,  7, 6, 8, 10, 8,  9,  8,  10, 11, 9,  11, 8,  7,  11, 8,   // F0
};

// Where char is signed, Cyrillic letters are negative and would index before the table without the
// cast.
int WidthOf(char letter, const TWidths& widths) { return widths[static_cast<unsigned char>(letter)]; }

// Counts every byte, so the characters of a tag add to the width too.
int Measure(std::string_view text, const TWidths& widths) {
  int sum = 0;
  for (const char letter : text) sum += WidthOf(letter, widths);
  return sum;
}

// Where to cut `text`, at `end` or before it, so that no tag is left in halves.
size_t OutsideTags(std::string_view text, size_t end) {
  // Only the last "<" before the cut can begin a tag that the cut splits. For a three-character
  // tag at 2, a cut at 4 moves back to 2, while a cut at 5 leaves the tag whole and stays.
  const size_t start = text.substr(0, end).rfind('<');
  if (start == std::string_view::npos) return end;
  const auto isCut = [&](std::string_view tag) {
    return text.substr(start).starts_with(tag) && start + tag.size() > end;
  };
  return std::ranges::any_of(UserTags, isCut) ? start : end;
}

// A tag that stayed open would restyle the names that follow. In escaped text every "<" begins a whole tag.
std::string WithTagsClosed(std::string_view html) {
  // Closing tags still due, the innermost first, so that adding them in this order nests properly.
  std::vector<std::string> owed;
  for (size_t start = html.find('<'); start != std::string_view::npos; start = html.find('<', start + 1)) {
    const std::string_view tag = html.substr(start, html.find('>', start) + 1 - start);
    if (tag.starts_with("</")) {
      // Pays off the innermost match; a closing tag that nothing opened is left in the text and
      // changes nothing here.
      if (const auto paid = std::ranges::find(owed, tag); paid != owed.end()) owed.erase(paid);
    } else if (std::ranges::count(UserTags, tag) > 0) {
      owed.insert(owed.begin(), fmt::format("</{}", tag.substr(1)));
    }
  }
  std::string closed(html);
  for (const std::string& tag : owed) closed += tag;
  return closed;
}

std::string Fit(std::string_view stored, int width, const TWidths& widths) {
  constexpr std::string_view Ellipsis = "...";
  // Decoding first makes an entity count as the one character it shows, and keeps a cut from
  // landing inside it.
  const std::string text = HtmlDecode(stored);
  size_t kept = 0;
  int sum = 0;
  // The last character may cross the edge: dots in its place would be no narrower.
  while (kept < text.size() && sum < width) sum += WidthOf(text[kept++], widths);
  // Returns the whole text even when its last character crosses the edge: at width 30 five regular
  // "a" of 7 pixels make 35 and stay whole.
  if (kept == text.size()) return WithTagsClosed(HtmlEncode(text));

  while (kept > 0 && sum + Measure(Ellipsis, widths) > width) sum -= WidthOf(text[--kept], widths);
  // Moving the cut out of a tag only shortens the text, so it still fits. The cut must precede
  // encoding, as kept counts decoded characters.
  const std::string beginning = WithTagsClosed(HtmlEncode(text.substr(0, OutsideTags(text, kept))));
  return fmt::format(R"(<span title="{}">{}{}</span>)", AttrEncode(text), beginning, Ellipsis);
}

}  // namespace

int MeasureTextWidth(std::string_view text) { return Measure(text, Regular); }

int MeasureBoldTextWidth(std::string_view text) { return Measure(text, Bold); }

std::string FitTextToWidth(std::string_view text, int width) { return Fit(text, width, Regular); }

std::string FitBoldTextToWidth(std::string_view text, int width) { return Fit(text, width, Bold); }

}  // namespace velmarion
