/*
 * Puts together the small pieces of HTML and script that the other markup code is built from. The
 * functions only format text and keep no state. Those that return statements can stand in an event
 * attribute or go through ScriptBlock, and those that pair an element with a script write the
 * element first, since the script runs as soon as it is read.
 */
#include "modules/web/markup/unMarkup.h"

#include <fmt/core.h>

#include "modules/core/text/unDates.h"
#include "modules/core/text/unEscape.h"

namespace velmarion {

std::string Attribute(std::string_view name, std::string_view value) {
  // Dropping the whole attribute lets callers chain optional ones without testing each.
  return value.empty() ? "" : fmt::format(R"( {}="{}")", name, value);
}

std::string Tag(std::string_view name, std::string_view html, std::string_view attributes) {
  return fmt::format("<{0}{1}>{2}</{0}>", name, attributes, html);
}

std::string Link(std::string_view url, std::string_view html, std::string_view attributes) {
  return fmt::format(R"(<a href="{}"{}>{}</a>)", url, attributes, html);
}

std::string OutsideLink(std::string_view address, std::string_view textBeforeHost) {
  constexpr std::string_view SchemeEnd = "://";
  const size_t scheme = address.find(SchemeEnd);
  const std::string_view rest = scheme == std::string_view::npos ? address : address.substr(scheme + SchemeEnd.size());
  // The host ends at the first "/", "?" or "#", or with the address if there is none; a port stays
  // in the text.
  const std::string host = HtmlEncode(rest.substr(0, rest.find_first_of("/?#")));
  return Link(AttrEncode(address), Join(" ", {textBeforeHost, host}), NewWindow);
}

std::string BulletLine(std::string_view html) { return fmt::format("&bull;&nbsp;{}<br />", html); }

std::string Join(std::string_view separator, std::initializer_list<std::string_view> pieces) {
  std::string joined;
  for (const std::string_view piece : pieces) {
    // The separator waits for a piece with text after earlier text: "a", "" and "b" joined by a
    // blank give "a b", with no double or trailing blank.
    if (!joined.empty() && !piece.empty()) joined += separator;
    joined += piece;
  }
  return joined;
}

std::string ShowScript(std::string_view id) { return fmt::format("show('{}');", id); }

std::string HideScript(std::string_view id) { return fmt::format("hide('{}');", id); }

std::string LoadScript(std::string_view url, std::string_view id) {
  return fmt::format("loadDocument('{}', '{}');", url, id);
}

std::string GoToScript(std::string_view url) {
  // The URL comes as HTML, and script does not read entities: "&amp;" must be "&" before the
  // string is quoted.
  return fmt::format("window.location.href='{}';", JsEncode(HtmlDecode(url)));
}

std::string ScriptBlock(std::string_view statements) {
  // The "//" makes the closing "-->" a comment for the script as well.
  return fmt::format("<script language=\"javascript\" type=\"text/javascript\"><!--\r\n{}\r\n//--></script>\r\n",
                     statements);
}

std::string BlinkScriptBlock(std::string_view id) { return ScriptBlock(fmt::format("blinkText('{}');", id)); }

std::string Fragment(std::string_view id, std::string_view url) {
  return Span("", Id(id)) + "\r\n" + ScriptBlock(LoadScript(url, id));
}

std::string ReloadScriptBlock(TTimeSpan delay) {
  // setTimeout reads the bare count as milliseconds.
  return ScriptBlock(fmt::format("setTimeout(function(){{loadDocument(u, oid);}}, {});", delay.count()));
}

std::string TickingClock(TTimeSpan time, int step, std::string_view prefix, std::string_view suffix) {
  // The prefix "left" and the suffix "_2" give left_hours_2, left_mins_2 and left_secs_2. Clocks
  // on one page need different prefixes or suffixes, or their ids clash.
  const auto id = [&](std::string_view part) { return fmt::format("{}_{}{}", prefix, part, suffix); };
  // The script takes the ids from seconds up to hours, the reverse of the order shown.
  return Join(":", {Span(FormatDurationHours(time), Id(id("hours"))), Span(FormatMinutes2(time), Id(id("mins"))),
                    Span(FormatSeconds2(time), Id(id("secs")))}) +
         ScriptBlock(fmt::format("tickTime('{}', '{}', '{}', {});", id("secs"), id("mins"), id("hours"), step));
}

std::string Countdown(TTimeSpan left, std::string_view prefix, std::string_view suffix) {
  // A step of -1 makes the clock run down.
  return TickingClock(left, -1, prefix, suffix).append(LineBreak);
}

}  // namespace velmarion
