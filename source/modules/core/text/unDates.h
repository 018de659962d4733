// Dates, times and spans as pages and HTTP headers show them. All moments are in the server's local time; every
// language but Russian counts as English. Any thread may call these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "modules/core/unLanguage.h"
#include "platform/unDateTime.h"

namespace velmarion {

// The language of a URL that names none: Russian under a Russian locale.
TLanguage GetDefaultLanguage();

// 05.мая.2010 or May.05.2010
std::string FormatDateText(TLanguage language, TDateTime time);
// 23:59:59 or 11:59:59 PM
std::string FormatTimeText(TLanguage language, TDateTime time);

// The editable forms: dd.mm.yyyy, hh:nn:ss, and both.
std::string FormatDateNumeric(TDateTime time);
std::string FormatTimeNumeric(TDateTime time);
std::string FormatDateTimeNumeric(TDateTime time);
// Reads that form back. The seconds or the whole time may be left out, and a year below 100 is one of this century.
std::optional<TDateTime> TryParseDateTimeNumeric(std::string_view text);

// "yesterday" and the like within two days of `now`, else the date.
std::string FormatDayWord(TLanguage language, TDateTime time, TDateTime now);
// "5 minutes ago" and the like for about an hour before `now`, else the time of day.
std::string FormatMinutesAgo(TLanguage language, TDateTime time, TDateTime now);
// The usual way to show a moment: as FormatMinutesAgo earlier today, else "yesterday at 09:15:00 PM".
std::string FormatMomentText(TLanguage language, TDateTime time, TDateTime now);
std::string FormatDayOrAgo(TLanguage language, TDateTime time, TDateTime now);

// Whole minutes, the seconds dropped.
int DateTimeToMinutes(TTimeSpan span);
// The parts of a clock that shows a span, two digits at least; days count as hours, a negative span as zero.
std::string FormatDurationHours(TTimeSpan span);
std::string FormatMinutes2(TTimeSpan span);
std::string FormatSeconds2(TTimeSpan span);
std::string FormatDurationHM(TTimeSpan span);

// A short text that changes every second, for entity tags and element ids.
std::string MakeTimeKey(TDateTime time);
// Wed, 5-Jan-2011 14:03:09 GMT
std::string FormatCookieDate(TDateTime time);
// Wed, 05-Jan-2011 14:03:09 GMT, as a Set-Cookie header writes the expiry
std::string FormatCookieHeaderDate(TDateTime time);
// Wed, 05 Jan 2011 14:03:09 GMT
std::string FormatHttpDate(TDateTime time);

}  // namespace velmarion
