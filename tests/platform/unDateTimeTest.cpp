/*
 * Checks date arithmetic against calendar fields: the day count and its origin, the way through
 * floating-point days, leap years and validity, and conversion between local time and UTC.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/unDateTime.h"

namespace velmarion {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, CountsDaysFromTheEndOf1899) {
  EXPECT_EQ(TDateTime().ToCalendar(), (TCalendarTime{1899, 12, 30}));
  EXPECT_EQ(TDateTime::FromCalendar({2010, 3, 15, 18}).ToDays(), 40252.75);
  EXPECT_EQ(TDateTime::FromCalendar({2011, 1, 5}).DayOfWeek(), 3);
  for (const double hostile : {std::nan(""), HUGE_VAL, -1e300}) EXPECT_EQ(TDateTime::FromDays(hostile), TDateTime());
}

TEST(DateTime, EverySecondOfADaySurvivesTheFloatingForm) {
  const TDateTime midnight = TDateTime::FromCalendar({2026, 12, 26});
  for (int second = 0; second < 86400; ++second) {
    // Most multiples of 1/86400 have no exact double, so the conversion has to round to the
    // second; cutting off could give the second before.
    const TDateTime moment = TDateTime::FromDays(midnight.ToDays() + second / 86400.0);
    ASSERT_EQ(moment.ToCalendar(), (TCalendarTime{2026, 12, 26, second / 3600, second / 60 % 60, second % 60}));
    ASSERT_EQ(moment.StartOfMinute() - midnight, std::chrono::minutes(second / 60));
  }
}

TEST(DateTime, KnowsTheCalendar) {
  EXPECT_EQ(TDateTime::FromCalendar({2024, 2, 29, 9}).PlusYears(1).ToCalendar(), (TCalendarTime{2025, 2, 28, 9}));
  EXPECT_TRUE((TCalendarTime{2024, 2, 29, 23, 59, 59}).IsValid());
  // Month 257 would pass for January if it were narrowed to eight bits.
  for (const TCalendarTime time : {TCalendarTime{2023, 2, 29}, {2023, 257, 1}, {0, 1, 1}, {2023, 1, 1, 24}}) {
    EXPECT_FALSE(time.IsValid()) << time.Year << '-' << time.Month << '-' << time.Day;
  }
}

TEST(DateTime, FollowsTheTimeZone) {
  // POSIX counts the offset westward, so MSK-3 is three hours ahead of UTC; tzset makes the C
  // library take up the new value.
  setenv("TZ", "MSK-3", 1);
  tzset();
  EXPECT_EQ(TDateTime::FromUnixTime(1500ms), TDateTime::FromCalendar({1970, 1, 1, 3}) + 1500ms);
  EXPECT_EQ(TDateTime::FromCalendar({2011, 1, 1, 1, 30}).ToUtc().ToCalendar(), (TCalendarTime{2010, 12, 31, 22, 30}));
}

}  // namespace
}  // namespace velmarion
