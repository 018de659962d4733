/*
 * Checks how moments and spans are worded, with `now` passed in so that the results do not depend
 * on the clock, and how header dates are converted from local time to Greenwich.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "modules/core/text/unDates.h"

namespace velmarion {
namespace {

using namespace std::chrono_literals;
using enum TLanguage;

TEST(Moments, AreToldRelativeToNow) {
  const TDateTime now = TDateTime::FromCalendar({2010, 7, 7, 12});
  // Positive spans lie in the past. Minutes are cut, so 119 s is still one; 56 to 65 minutes count
  // as an hour; from 66 the clock time is shown while the day is the same. Noon less 12 hours is
  // still today, and one second more is yesterday.
  const std::pair<TTimeSpan, std::string_view> cases[] = {{119s, "minute ago"},
                                                          {2min, "2 minutes ago"},
                                                          {55min, "55 minutes ago"},
                                                          {56min, "hour ago"},
                                                          {65min, "hour ago"},
                                                          {66min, "10:54:00 AM"},
                                                          {12h, "12:00:00 AM"},
                                                          {-10min, "today at 12:10:00 PM"},
                                                          {12h + 1s, "yesterday at 11:59:59 PM"},
                                                          {-48h, "t.d.a.tomorrow at 12:00:00 PM"},
                                                          {72h, "July.04.2010 at 12:00:00 PM"}};
  for (const auto& [ago, text] : cases) EXPECT_EQ(FormatMomentText(English, now - ago, now), text);
  EXPECT_EQ(FormatMomentText(Russian, now + 78h, now), "10.июля.2010 в 18:00:00");
  EXPECT_EQ(FormatDayOrAgo(Russian, now - 48h, now), "позавчера");
  EXPECT_EQ(FormatDayOrAgo(Russian, now - 5min, now), "5 минут назад");
  EXPECT_EQ(FormatDateTimeNumeric(now), "07.07.2010 12:00:00");
}

TEST(Spans, CountDaysAsHoursAndLoseNoMinute) {
  EXPECT_EQ(FormatDurationHM(26h + 3min + 59s), "26:03");
  // Only the seconds beyond the full minute are shown: 64 - 60 = 4.
  EXPECT_EQ(FormatSeconds2(64s), "04");
  EXPECT_EQ(FormatDurationHM(-5min), "00:00");
  for (int minute = 0; minute < 1440; ++minute) {
    // Most fractions of 1440 have no exact double, so without FromDays rounding to the millisecond
    // some minutes would come out one too low.
    ASSERT_EQ(DateTimeToMinutes(TDateTime::FromDays(46000 + minute / 1440.0) - TDateTime::FromDays(46000)), minute);
  }
}

TEST(HeaderDates, NameOneMomentInGreenwich) {
  // In POSIX notation the sign is reversed: "MSK-3" is three hours ahead of Greenwich. So 01:03:09
  // on 6 June is 22:03:09 on the 5th, and the weekday changes too.
  setenv("TZ", "MSK-3", 1);
  tzset();
  const TDateTime time = TDateTime::FromCalendar({2011, 6, 6, 1, 3, 9});
  EXPECT_EQ(FormatCookieDate(time), "Sun, 5-Jun-2011 22:03:09 GMT");
  EXPECT_EQ(FormatCookieHeaderDate(time), "Sun, 05-Jun-2011 22:03:09 GMT");
  EXPECT_EQ(FormatHttpDate(time), "Sun, 05 Jun 2011 22:03:09 GMT");
  EXPECT_EQ(FormatCookieDate(TDateTime::FromCalendar({2011, 1, 13, 3})), "Thu, 13-Jan-2011 00:00:00 GMT");
  EXPECT_EQ(MakeTimeKey(TDateTime::FromCalendar({2007, 5, 17})), "475b300");
}

}  // namespace
}  // namespace velmarion
