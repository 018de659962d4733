/*
 * A thousand random texts go through the escapers, renderers and readers. No exact output is
 * expected, only properties that must hold whatever the text: limits are kept, marks stay paired
 * and every call returns. The generator has a fixed seed, so a failing round can be repeated.
 * Where a result is dropped, the call itself is the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "modules/core/text/unEscape.h"
#include "modules/core/text/unForumText.h"
#include "modules/core/text/unText.h"
#include "modules/core/text/unTextWidth.h"
#include "modules/core/unData.h"
#include "modules/core/unRecycleMemoryStream.h"
#include "modules/core/unXMLNode.h"

namespace velmarion {
namespace {

// Random bytes mixed with the pieces that the readers look for.
std::string RandomText(std::mt19937& random) {
  static const auto pieces = Split(
      "<|>|</|/>|<a|</a>|<?|<!| |=|\"|'|&|;|&amp;|&#149;|<i>|<br "
      "/>|\r|\n|http|://|.ru|@|[quote]|[/quote]|(3:|aaaaaaaaaaaaaaaaaaaaaaaaa",
      '|');
  std::string text;
  for (auto count = random() % 40; count > 0; --count) {
    // About one part in four is a single random byte. The chosen view may point into a temporary
    // string, which lives until the append is done.
    text += random() % 4 == 0 ? std::string(1, static_cast<char>(random())) : pieces[random() % pieces.size()];
  }
  return text;
}

// Whether every quotation mark and tag bracket is one of a pair.
bool IsWellPaired(std::string_view html) {
  // Only the numbers are compared, not the order, so "><" would pass as well.
  return std::ranges::count(html, '"') % 2 == 0 && std::ranges::count(html, '<') == std::ranges::count(html, '>');
}

TEST(RandomInput, AlwaysGivesAResultAndNeverBecomesMarkup) {
  std::mt19937 random(1251);
  for (int round = 0; round < 1000; ++round) {
    SCOPED_TRACE(round);
    const std::string made = RandomText(random);
    // No terminator and no spare capacity: the sanitizer sees a read of even one byte too many.
    const std::vector<char> exact(made.begin(), made.end());
    const std::string_view text(exact.data(), exact.size());

    // The limit runs from 0 to 99, so there are rounds in which nothing at all may be written.
    const size_t limit = random() % 100;
    for (const auto escape : {HtmlEncodeMax, HtmlEncodeNobrMax, AttrEncodeMax, JsEncodeMax, HtmlDecodeMax}) {
      ASSERT_LE(escape(text, limit).size(), limit);
    }
    ASSERT_EQ((AttrEncode(text) + JsEncode(text)).find_first_of("<>\"'\r\n"), std::string::npos);
    const std::string stored = HtmlEncode(text);
    // Decoding may lose characters, so the text itself can't be expected back. What must hold is
    // that stored text, decoded for editing and encoded again, doesn't change.
    ASSERT_EQ(HtmlEncode(HtmlDecode(stored)), stored);
    // Links and quotes are rendered from text that is already escaped, so the tags counted here
    // are those that the renderers and the escaper put in themselves.
    ASSERT_TRUE(IsWellPaired(RenderQuotes(LinkifyText(stored, true), true, true)));
    ASSERT_TRUE(IsWellPaired(FitTextToWidth(text, static_cast<int>(limit)) + MakeLineNumbers(text)));
    RenderQuotes(text, false, true);
    LinkifyText(text, false);
    LoadXMLNode(text);

    TRecycle recycle;
    TProblemWatchesPack cells(recycle);
    TRecycleMemoryStream snapshot(recycle);
    snapshot.Data = text;
    snapshot.ReadPack(cells);
    snapshot.Data.clear();
    snapshot.WritePack(cells);
    snapshot.Data += text;
    snapshot.ReadPack(cells);
    // The count is that of the text added last, in whole cells of 52 bytes: 130 bytes give two,
    // and the remaining 26 give none.
    ASSERT_EQ(cells.Count(), text.size() / 52);
  }
}

}  // namespace
}  // namespace velmarion
