/*
 * A log budget is tried here: it limits how many bytes one machine, and all machines together, may
 * have written in a minute. Take answers whether an entry is written and also hands over summaries
 * of what was held back. These come with the first call after the minute is over, whichever
 * machine makes it. The time is an argument, so the tests move through minutes without waiting.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>

#include "modules/core/unLogBudget.h"

namespace velmarion {
namespace {

using namespace std::chrono_literals;

const TDateTime Start = TDateTime::FromCalendar({2026, 3, 1, 10, 20, 30});
// A quarter of one machine's share: four entries fill it exactly and the fifth is held back.
constexpr std::size_t Entry = TLogBudget::BytesPerMinute / 4;

TEST(LogBudget, HoldsBackWhatOneMachineSendsBeyondItsShareAndSumsItUpAfterTheMinute) {
  TLogBudget budget;
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(budget.Take("10.0.0.2", Entry, "err_use_limit", Start + i * 1s).Write) << i;
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(budget.Take("10.0.0.2", Entry, "err_use_limit", Start + 5s).Write);
  // Even ten bytes find no room once the share is used up. They make the fourth entry held back,
  // which gives the 3 * Entry + 10 bytes of the summary.
  EXPECT_FALSE(budget.Take("10.0.0.2", 10, "err_invalid_session", Start + 59s).Write);

  // Others are not held back by it, and nothing is summed up before the minute is over.
  const auto other = budget.Take("10.0.0.3", Entry, "ISC_STREAM_EOF", Start + 59s);
  EXPECT_TRUE(other.Write);
  EXPECT_THAT(other.Summaries, testing::IsEmpty());

  // The minute runs from the first entry, 10:20:30, not from the full minute on the clock, and 60
  // seconds later the next one has begun. Kinds are listed by name, not in the order in which they
  // came.
  const auto next = budget.Take("10.0.0.3", 100, "ISC_STREAM_EOF", Start + 60s);
  EXPECT_TRUE(next.Write);
  EXPECT_THAT(next.Summaries, testing::ElementsAre(fmt::format(
                                  "HELD BACK ip=10.0.0.2: beyond its share, not written in the minute from 10:20:30: "
                                  "entries 4, bytes {} (err_invalid_session 1, err_use_limit 3)",
                                  3 * Entry + 10)));
  // A new minute begins with a whole share, and one that held nothing back is not mentioned.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(budget.Take("10.0.0.2", Entry, "err_use_limit", Start + 61s).Write) << i;
  EXPECT_THAT(budget.Take("10.0.0.4", 1, "", Start + 200s).Summaries, testing::IsEmpty());
}

TEST(LogBudget, CountsAnIPv6NetworkAsOneMachineAndFewKindsByName) {
  TLogBudget budget;
  EXPECT_TRUE(budget.Take("2001:db8::1", TLogBudget::BytesPerMinute, "a", Start).Write);
  for (int i = 0; i < 12; ++i) {
    // Twelve kinds, b to m, are held back. The summary names the first seven and adds up the other
    // five as others.
    EXPECT_FALSE(budget.Take("2001:db8::" + std::to_string(i + 2), 1, std::string(1, 'b' + i), Start).Write);
  }
  // This address differs in the fourth group, so it belongs to another network and has a share of
  // its own.
  EXPECT_TRUE(budget.Take("2001:db8:0:1::1", 1, "a", Start).Write);
  EXPECT_THAT(budget.Take("10.0.0.1", 1, "a", Start + 1min).Summaries,
              testing::ElementsAre(testing::EndsWith("(b 1, c 1, d 1, e 1, f 1, g 1, h 1, others 5)")));
}

TEST(LogBudget, GivesManyMachinesTogetherNoMoreThanAFewAndKeepsApartOnlySoMany) {
  TLogBudget budget;
  std::size_t written = 0;
  std::vector<std::string> summaries;
  for (std::size_t i = 0; i < 4 * TLogBudget::MaxMachines; ++i) {
    const auto admission = budget.Take(fmt::format("10.{}.{}.1", i / 256, i % 256), Entry, "a", Start + 1s);
    written += admission.Write ? Entry : 0;
    // The one above the maximum is the common record for the machines that are no longer kept
    // apart.
    ASSERT_LE(budget.MachineCount(), TLogBudget::MaxMachines + 1);
  }
  EXPECT_EQ(written, TLogBudget::AllBytesPerMinute);

  // After the minute, those kept apart that were held back and those beyond them are summed up a line each.
  const auto next = budget.Take("10.0.0.1", Entry, "a", Start + 2min);
  EXPECT_TRUE(next.Write);
  // The first AllBytesPerMinute / Entry machines had their only entry written and need no line.
  // The rest of those kept apart get one each, and the last line is for the others.
  EXPECT_EQ(next.Summaries.size(), TLogBudget::MaxMachines - TLogBudget::AllBytesPerMinute / Entry + 1);
  // Of the 4 * MaxMachines entries one each went to the machines kept apart, which leaves three
  // times the maximum here.
  EXPECT_THAT(next.Summaries.back(),
              testing::StartsWith(fmt::format("HELD BACK ip=others: beyond its share, not written in the minute from "
                                              "10:20:31: entries {}",
                                              3 * TLogBudget::MaxMachines)));
}

}  // namespace
}  // namespace velmarion
