/*
 * Runs number and page helpers on literal values and compares the resulting text or number;
 * nothing is shared between the tests. Ids must survive the way to hexadecimal text and back, a
 * counted word must agree with its number, and a page number must stay inside the list.
 */
#include <gtest/gtest.h>

#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unPager.h"

namespace velmarion {
namespace {

using enum TLanguage;

TEST(HexIds, AcceptOnlyWhatTheSiteWrites) {
  for (const int id : {0, 26, -255, 0xFFFFFFF}) EXPECT_EQ(TryHexToInt(IntToHexText(id)), id);
  // Eight characters are too many, sign included: "10000000" and "-1000000" both give the default
  // 7, while the seven digits of 0xFFFFFFF still pass.
  for (const char* text : {"1A", "10000000", "", "1-", "-1000000"}) EXPECT_EQ(HexToIntDef(text, 7), 7) << text;
  // INT32_MIN has no positive counterpart in an int, so negating it before writing the digits
  // would overflow.
  EXPECT_EQ(IntToHexText(INT32_MIN), "-80000000");
}

TEST(Counts, TakeTheFormOfTheirNumber) {
  // The last digit chooses the form, except after 11 to 14: 21 goes with 1 and 22 with 4, but 12
  // and 111 go with 5. The sign doesn't count, so -1 goes with 1.
  const std::pair<int, std::string> cases[] = {{0, "минут"},  {-1, "минута"}, {4, "минуты"},  {5, "минут"},
                                               {12, "минут"}, {21, "минута"}, {22, "минуты"}, {111, "минут"}};
  for (const auto& [count, word] : cases)
    EXPECT_EQ(FormatMinuteCount(count, Russian), std::to_string(count) + " " + word);
  EXPECT_EQ(FormatPostCount(11, English), "11 posts");
  EXPECT_EQ(FormatSigned(3) + FormatSigned(0) + FormatSigned(-3), "+30-3");
}

TEST(Pager, KeepsWithinTheList) {
  EXPECT_EQ(CountPages(20, 20), 1);
  EXPECT_EQ(CountPages(21, 20), 2);
  // A position far past the 30 items lands on the last page, 2, and an empty list still has page
  // 1.
  EXPECT_EQ(ClampPageOfItem(INT32_MAX, 20, 30), 2);
  EXPECT_EQ(ClampPageOfItem(5, 20, 0), 1);
}

TEST(Pager, OffersTheEndsTheNeighboursAndRoundTens) {
  std::string shown;
  bool inTag = false;
  for (const char letter : FormatPager("%s", 50, 200, 0, false, English)) {
    // Opening marks are looked for before the letter is added and closing marks after it, so the
    // marks themselves are left out too.
    if (letter == '<' || letter == '&') inTag = true;
    if (!inTag && letter != ' ') shown += letter;
    if (letter == '>' || letter == ';') inTag = false;
  }
  EXPECT_EQ(shown, "Pages:(1)(2)(3)...(20)...(30)...(40)...(47)(48)(49)[50](51)(52)(53)...(60)...(70)...(150)...(200)");

  // Addresses take the page in hexadecimal, so the link shown as (26) leads to /p-1a.
  const std::string line = FormatPager("/p-%s", 0, 27, 26, true, English);
  EXPECT_TRUE(line.starts_with(R"(<span class="visited">Pages:</span>)"));
  EXPECT_TRUE(line.ends_with(R"(<a class="visited" href="/p-1a">(26)</a> &nbsp;<a href="/p-1b">(27)</a>)"));
}

}  // namespace
}  // namespace velmarion
