/*
 * Keeps a moment as signed milliseconds from midnight of 30 December 1899 and converts it to and
 * from calendar fields, fractional days and Unix time. The calendar arithmetic is std::chrono's
 * and knows no time zone; FromUnixTime and ToUtc instead ask the C library, which applies the
 * process's local zone, and bring its answer back through FromSystemCalendar.
 */
#include "platform/unDateTime.h"

#include <cmath>
#include <ctime>

namespace velmarion {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days Epoch = chrono::year{1899} / 12 / 30;
constexpr int FirstYear = 1;
constexpr int LastYear = 9999;
constexpr double MillisecondsPerDay = TTimeSpan(chrono::days{1}).count();

chrono::year_month_day DateOf(const TCalendarTime& time) { return chrono::year{time.Year} / time.Month / time.Day; }

// Floors rather than truncates, because earlier moments are negative: -1 ms belongs to 29 December
// 1899, not to the 30th.
chrono::sys_days DayOf(TTimeSpan elapsed) { return Epoch + chrono::floor<chrono::days>(elapsed); }

TDateTime FromSystemCalendar(const std::tm& time) {
  return TDateTime::FromCalendar(
      {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec});
}

}  // namespace

bool TCalendarTime::IsValid() const {
  const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
  // The ranges are checked before DateOf, since chrono's year, month and day hold only small
  // numbers and need not keep a wild value. ok() then refuses dates such as 31 April.
  return within(Year, FirstYear, LastYear) && within(Month, 1, 12) && within(Day, 1, 31) && DateOf(*this).ok() &&
         within(Hour, 0, 23) && within(Minute, 0, 59) && within(Second, 0, 59);
}

TDateTime TDateTime::FromCalendar(const TCalendarTime& time) {
  return TDateTime(chrono::sys_days(DateOf(time)) - Epoch + chrono::hours(time.Hour) + chrono::minutes(time.Minute) +
                   chrono::seconds(time.Second));
}

TDateTime TDateTime::FromDays(double days) {
  constexpr double First = (chrono::sys_days(chrono::year{FirstYear} / 1 / 1) - Epoch).count();
  constexpr double End = (chrono::sys_days(chrono::year{LastYear + 1} / 1 / 1) - Epoch).count();
  // Any comparison with NaN is false, so it ends as the zero moment and does not reach llround.
  const bool inRange = days >= First && days < End;
  return inRange ? TDateTime(TTimeSpan(std::llround(days * MillisecondsPerDay))) : TDateTime();
}

TDateTime TDateTime::FromUnixTime(TTimeSpan sinceUnixEpoch) {
  // localtime_r takes whole seconds. Flooring keeps the rest at 0 to 999 ms even before 1970: -1
  // ms is second -1 plus 999 ms.
  const auto seconds = chrono::floor<chrono::seconds>(sinceUnixEpoch);
  const std::time_t instant = seconds.count();
  std::tm local{};
  localtime_r(&instant, &local);
  return FromSystemCalendar(local) + (sinceUnixEpoch - seconds);
}

TCalendarTime TDateTime::ToCalendar() const {
  const chrono::year_month_day date(DayOf(Elapsed));
  const chrono::hh_mm_ss time(*this - StartOfDay());
  return {.Year = static_cast<int>(date.year()),
          .Month = static_cast<int>(static_cast<unsigned>(date.month())),
          .Day = static_cast<int>(static_cast<unsigned>(date.day())),
          .Hour = static_cast<int>(time.hours().count()),
          .Minute = static_cast<int>(time.minutes().count()),
          .Second = static_cast<int>(time.seconds().count())};
}

double TDateTime::ToDays() const { return static_cast<double>(Elapsed.count()) / MillisecondsPerDay; }

TDateTime TDateTime::ToUtc() const {
  const TCalendarTime time = ToCalendar();
  // With tm_isdst at -1, mktime itself finds out whether summer time applies. The struct holds
  // whole seconds, so milliseconds are dropped.
  std::tm local{.tm_sec = time.Second,
                .tm_min = time.Minute,
                .tm_hour = time.Hour,
                .tm_mday = time.Day,
                .tm_mon = time.Month - 1,
                .tm_year = time.Year - 1900,
                .tm_isdst = -1};
  const std::time_t instant = std::mktime(&local);
  std::tm utc{};
  gmtime_r(&instant, &utc);
  return FromSystemCalendar(utc);
}

int TDateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(Elapsed)).c_encoding()); }

TDateTime TDateTime::PlusYears(int years) const {
  chrono::year_month_day date = chrono::year_month_day(DayOf(Elapsed)) + chrono::years(years);
  // One year after 2024-02-29 chrono gives the invalid 2025-02-29, which sys_days would turn into
  // 1 March.
  if (!date.ok()) date = date.year() / date.month() / chrono::last;
  return TDateTime(chrono::sys_days(date) - Epoch) + (*this - StartOfDay());
}

}  // namespace velmarion
