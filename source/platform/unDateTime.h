#pragma once

#include <chrono>
#include <cstdint>

namespace velmarion {

using TTimeSpan = std::chrono::milliseconds;

// A moment as a calendar and a clock show it.
struct TCalendarTime {
  int Year = 0;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;

  bool IsValid() const;
  bool operator==(const TCalendarTime&) const = default;
};

// A moment in the server's local time, counted from 30 December 1899. Stored snapshots hold it as a floating number of
// days; here it is whole milliseconds, so that no rounding ever moves a time into the minute before.
class TDateTime {
 public:
  constexpr TDateTime() = default;

  // `time` must be valid.
  static TDateTime FromCalendar(const TCalendarTime& time);
  // Rounds to the millisecond. What is not a number, or lies outside the years 1 to 9999, gives the zero moment.
  static TDateTime FromDays(double days);
  static TDateTime FromUnixTime(TTimeSpan sinceUnixEpoch);

  TCalendarTime ToCalendar() const;
  double ToDays() const;
  // The same instant as a clock in Greenwich shows it.
  TDateTime ToUtc() const;

  // 0 for Sunday.
  int DayOfWeek() const;
  TDateTime StartOfDay() const { return TDateTime(std::chrono::floor<std::chrono::days>(Elapsed)); }
  TDateTime StartOfMinute() const { return TDateTime(std::chrono::floor<std::chrono::minutes>(Elapsed)); }
  // Keeps the time of day; 29 February becomes the 28th in a year that has none.
  TDateTime PlusYears(int years) const;

  constexpr TDateTime operator+(TTimeSpan span) const { return TDateTime(Elapsed + span); }
  constexpr TDateTime operator-(TTimeSpan span) const { return TDateTime(Elapsed - span); }
  constexpr TTimeSpan operator-(TDateTime other) const { return Elapsed - other.Elapsed; }
  constexpr auto operator<=>(const TDateTime&) const = default;

 private:
  constexpr explicit TDateTime(TTimeSpan elapsed) : Elapsed(elapsed) {}

  TTimeSpan Elapsed{};
};

}  // namespace velmarion
