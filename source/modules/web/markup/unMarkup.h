// The small words of the site's markup. Every argument is HTML already, and every URL comes from a builder:
// nothing here escapes unless it says so.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/unDateTime.h"

namespace velmarion {

constexpr std::string_view LineBreak = "<br />";
constexpr std::string_view BlankLine = "<br /><br />";

// Ready-made attributes; like the result of Attribute, each begins with a blank.
constexpr std::string_view NewWindow = R"( target="_blank")";
constexpr std::string_view Hidden = R"( style="display: none;")";
constexpr std::string_view VisitedClass = R"( class="visited")";
constexpr std::string_view AcceptedStyle = R"( style="color: green;")";
constexpr std::string_view HelpCursor = R"( style="cursor: help;")";

// Nothing for an empty value.
std::string Attribute(std::string_view name, std::string_view value);
inline std::string Id(std::string_view id) { return Attribute("id", id); }

std::string Tag(std::string_view name, std::string_view html, std::string_view attributes = {});
inline std::string Bold(std::string_view html) { return Tag("b", html); }
inline std::string Span(std::string_view html, std::string_view attributes) { return Tag("span", html, attributes); }
std::string Link(std::string_view url, std::string_view html, std::string_view attributes = {});
// A link to an outside address, as the configuration gives it, whose text ends in the host's name.
std::string OutsideLink(std::string_view address, std::string_view textBeforeHost = {});

// An item of a list, ending its line.
std::string BulletLine(std::string_view html);

// Leaves out the empty ones.
std::string Join(std::string_view separator, std::initializer_list<std::string_view> pieces);

// Statements for the site's script, each ending in ";".
std::string ShowScript(std::string_view id);
std::string HideScript(std::string_view id);
std::string LoadScript(std::string_view url, std::string_view id);
std::string GoToScript(std::string_view url);

std::string ScriptBlock(std::string_view statements);
std::string BlinkScriptBlock(std::string_view id);

// A place that the script fills with another page's answer.
std::string Fragment(std::string_view id, std::string_view url);

// For a fragment that asks for itself again; it runs inside loadDocument, whose arguments it names.
std::string ReloadScriptBlock(TTimeSpan delay);

// Hours, minutes and seconds in elements named `prefix`_hours`suffix`, _mins and _secs.
// The browser moves them by `step` seconds each second, and reloads the page when they run out.
std::string TickingClock(TTimeSpan time, int step, std::string_view prefix, std::string_view suffix);
// Ends its line.
std::string Countdown(TTimeSpan left, std::string_view prefix, std::string_view suffix = {});

}  // namespace velmarion
