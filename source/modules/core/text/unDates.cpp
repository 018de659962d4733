#include "modules/core/text/unDates.h"

#include <fmt/core.h>

#include <algorithm>

#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unText.h"
#include "platform/unCodePage.h"

namespace velmarion {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view HttpWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view HttpMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr TText Months[] = {{"янв", "Jan"}, {"фев", "Feb"},   {"мар", "Mar"},   {"апр", "Apr"},
                            {"мая", "May"}, {"июня", "June"}, {"июля", "July"}, {"авг", "Aug"},
                            {"сен", "Sep"}, {"окт", "Oct"},   {"ноя", "Nov"},   {"дек", "Dec"}};

constexpr int NamedDaysEachWay = 2;
constexpr TText NamedDays[] = {{"позавчера", "t.d.b.yesterday"},
                               {"вчера", "yesterday"},
                               {"сегодня", "today"},
                               {"завтра", "tomorrow"},
                               {"послезавтра", "t.d.a.tomorrow"}};

TLanguage OrEnglish(TLanguage language) { return language == TLanguage::Russian ? language : TLanguage::English; }

std::string Say(TText text, TLanguage language) { return std::string(text.In(OrEnglish(language))); }

bool IsSameDay(TDateTime left, TDateTime right) { return left.StartOfDay() == right.StartOfDay(); }

chrono::hh_mm_ss<TTimeSpan> ClockOf(TTimeSpan span) { return chrono::hh_mm_ss(std::max(span, TTimeSpan::zero())); }

std::string FormatGmt(TDateTime time, fmt::format_string<int, std::string_view, int> dateFormat) {
  const TDateTime utc = time.ToUtc();
  const TCalendarTime date = utc.ToCalendar();
  return fmt::format("{}, {} {} GMT", HttpWeekdays[utc.DayOfWeek()],
                     fmt::vformat(dateFormat, fmt::make_format_args(date.Day, HttpMonths[date.Month - 1], date.Year)),
                     FormatTimeNumeric(utc));
}

}  // namespace

TLanguage GetDefaultLanguage() {
  constexpr int CyrillicCodePage = 1251;
  return GetLocaleAnsiCodePage() == CyrillicCodePage ? TLanguage::Russian : TLanguage::English;
}

std::string FormatDateText(TLanguage language, TDateTime time) {
  const TCalendarTime date = time.ToCalendar();
  const TText& month = Months[date.Month - 1];
  if (language == TLanguage::Russian) return fmt::format("{:02}.{}.{}", date.Day, month.Ru, date.Year);
  return fmt::format("{}.{:02}.{}", month.En, date.Day, date.Year);
}

std::string FormatTimeText(TLanguage language, TDateTime time) {
  if (language == TLanguage::Russian) return FormatTimeNumeric(time);
  const TCalendarTime clock = time.ToCalendar();
  const chrono::hours hour(clock.Hour);
  return fmt::format("{:02}:{:02}:{:02} {}", chrono::make12(hour).count(), clock.Minute, clock.Second,
                     chrono::is_am(hour) ? "AM" : "PM");
}

std::string FormatDateNumeric(TDateTime time) {
  const TCalendarTime date = time.ToCalendar();
  return fmt::format("{:02}.{:02}.{:04}", date.Day, date.Month, date.Year);
}

std::string FormatTimeNumeric(TDateTime time) {
  const TCalendarTime clock = time.ToCalendar();
  return fmt::format("{:02}:{:02}:{:02}", clock.Hour, clock.Minute, clock.Second);
}

std::string FormatDateTimeNumeric(TDateTime time) { return FormatDateNumeric(time) + " " + FormatTimeNumeric(time); }

std::optional<TDateTime> TryParseDateTimeNumeric(std::string_view text) {
  const size_t blank = std::min(text.find(' '), text.size());
  const std::string clock = Trim(text.substr(blank));
  const std::vector<std::string_view> date = Split(text.substr(0, blank), '.');
  std::vector<std::string_view> time = Split(clock.empty() ? "0:0" : std::string_view(clock), ':');
  if (time.size() == 2) time.emplace_back("0");
  if (date.size() != 3 || time.size() != 3) return std::nullopt;

  const auto number = [](std::string_view digits) { return TextToIntDef(digits, -1); };
  TCalendarTime moment{number(date[2]), number(date[1]), number(date[0]),
                       number(time[0]), number(time[1]), number(time[2])};
  if (moment.Year >= 0 && moment.Year < 100) moment.Year += 2000;
  return moment.IsValid() ? std::optional(TDateTime::FromCalendar(moment)) : std::nullopt;
}

std::string FormatDayWord(TLanguage language, TDateTime time, TDateTime now) {
  const auto daysAhead = (time.StartOfDay() - now.StartOfDay()) / chrono::days(1);
  if (std::abs(daysAhead) > NamedDaysEachWay) return FormatDateText(language, time);
  return Say(NamedDays[daysAhead + NamedDaysEachWay], language);
}

std::string FormatMinutesAgo(TLanguage language, TDateTime time, TDateTime now) {
  constexpr int LastCountedMinute = 55;
  constexpr int LastMinuteOfAnHourAgo = 65;
  const int minutes = DateTimeToMinutes(now - time);
  if (time >= now || minutes > LastMinuteOfAnHourAgo) return FormatTimeText(language, time);
  if (minutes > LastCountedMinute) return Say({"час назад", "hour ago"}, language);
  if (minutes <= 1) return Say({"минуту назад", "minute ago"}, language);
  return FormatMinuteCount(minutes, OrEnglish(language)) + Say({" назад", " ago"}, language);
}

std::string FormatMomentText(TLanguage language, TDateTime time, TDateTime now) {
  if (time <= now && IsSameDay(time, now)) return FormatMinutesAgo(language, time, now);
  return FormatDayWord(language, time, now) + Say({" в ", " at "}, language) + FormatTimeText(language, time);
}

std::string FormatDayOrAgo(TLanguage language, TDateTime time, TDateTime now) {
  return IsSameDay(time, now) ? FormatMinutesAgo(language, time, now) : FormatDayWord(language, time, now);
}

int DateTimeToMinutes(TTimeSpan span) {
  return static_cast<int>(std::clamp<int64_t>(span / chrono::minutes(1), INT32_MIN, INT32_MAX));
}

std::string FormatDurationHours(TTimeSpan span) { return fmt::format("{:02}", ClockOf(span).hours().count()); }

std::string FormatMinutes2(TTimeSpan span) { return fmt::format("{:02}", ClockOf(span).minutes().count()); }

std::string FormatSeconds2(TTimeSpan span) { return fmt::format("{:02}", ClockOf(span).seconds().count()); }

std::string FormatDurationHM(TTimeSpan span) { return FormatDurationHours(span) + ":" + FormatMinutes2(span); }

std::string MakeTimeKey(TDateTime time) {
  const TTimeSpan distance = chrono::abs(time - TDateTime::FromCalendar({.Year = 2005}));
  return IntToHexText(static_cast<int>(distance / chrono::seconds(1)));
}

// The text a page gives a cookie's expiry writes a day below ten with one digit; the header that carries the cookie
// writes it with two, as the HTTP dates do.
std::string FormatCookieDate(TDateTime time) { return FormatGmt(time, "{}-{}-{}"); }

std::string FormatCookieHeaderDate(TDateTime time) { return FormatGmt(time, "{:02}-{}-{:02}"); }

std::string FormatHttpDate(TDateTime time) { return FormatGmt(time, "{:02} {} {:04}"); }

}  // namespace velmarion
