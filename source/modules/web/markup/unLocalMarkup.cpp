/*
 * Makes the icons, links and toggles whose text or address depends on the page's language. The
 * script-driven links all pass through ScriptLink, which gives them an address to fall back on.
 * TToggle only supplies ids and statements; ToggleLinks turns them into two pairs of links, of
 * which one is visible at a time.
 */
#include "modules/web/markup/unLocalMarkup.h"

#include "modules/core/text/unEscape.h"
#include "modules/core/text/unNumbers.h"
#include "modules/web/urls/unUrls.h"

namespace velmarion {

std::string TToggle::BoxId() const { return fmt::format("{}_box1_{}", Prefix, IntToHexText(Id)); }

std::string TToggle::HeadId(std::string_view half) const {
  return fmt::format("{}_head_{}_{}", Prefix, IntToHexText(Id), half);
}

std::string TToggle::OpenScript() const {
  // The "drop" half is visible while the row is closed and the "pick" half while it is open, so
  // opening swaps them. OnOpen runs last, when the row is already shown.
  return Join(" ", {ShowScript(BoxId()), ShowScript(HeadId("pick")), HideScript(HeadId("drop")), OnOpen});
}

std::string TToggle::CloseScript() const {
  return Join(" ", {HideScript(BoxId()), ShowScript(HeadId("drop")), HideScript(HeadId("pick")), OnClose});
}

std::string TLocalMarkup::Icon(std::string_view fileName, int width, std::string_view title,
                               std::string_view attributes) const {
  return fmt::format(R"(<img class="icon" src="{0}" alt="{1}" title="{1}"{2} width="{3}" height="14" border="0" />)",
                     ImageUrl(fileName, Language), title, attributes, width);
}

std::string TLocalMarkup::HelpLink(THelpQuestion question, TText text) const {
  return Link(HelpUrl(question, Language), text.In(Language), NewWindow);
}

std::string TLocalMarkup::SignInHint() const {
  return fmt::format("Для отправки решений необходимо {}.", Link(SignInUrl(Language), "выполнить вход"));
}

std::string TLocalMarkup::ScriptLink(std::string_view html, std::string_view statements,
                                     std::string_view attributes) const {
  // "return false" keeps the browser from following the address after the statements have run. The
  // statements stand in a double-quoted attribute, so they must not contain a double quote.
  return Link(ErrorUrl(TStatus::err_no_javascript, Language), html,
              fmt::format(R"({} onClick="{} return false;")", attributes, statements));
}

std::string TLocalMarkup::ConfirmLink(std::string_view html, std::string_view question, std::string_view url,
                                      std::string_view attributes) const {
  // The URL is HTML, so "&amp;" becomes "&" before it is encoded for the script's string. Doubled
  // braces print as single ones.
  return ScriptLink(
      html,
      fmt::format("if (confirm('{}')) {{window.location.href='{}'}};", JsEncode(question), JsEncode(HtmlDecode(url))),
      attributes);
}

std::string TLocalMarkup::AlertLink(std::string_view html, std::string_view message) const {
  return ScriptLink(html, fmt::format("alert('{}');", JsEncode(message)));
}

std::string TLocalMarkup::QuestionAbout(TText prefix, std::string_view storedName) const {
  // The result is plain text, as ConfirmLink expects, so the stored name is decoded. The prefix
  // has to bring its own blank before the quote.
  return fmt::format(R"({}"{}"?)", prefix.In(Language), HtmlDecode(storedName));
}

std::string TLocalMarkup::SwitchLinks(std::string_view caption, std::string_view icon,
                                      std::string_view statements) const {
  return ScriptLink(caption, statements) + ScriptLink(Icon(icon), statements);
}

std::string TLocalMarkup::ToggleLinks(std::string_view caption, const TToggle& toggle) const {
  // Starts in the closed state, to match a row that is hidden at first.
  return Span(SwitchLinks(caption, "drop.png", toggle.OpenScript()), Id(toggle.HeadId("drop"))) +
         Span(SwitchLinks(caption, "pick.png", toggle.CloseScript()), Id(toggle.HeadId("pick")).append(Hidden));
}

}  // namespace velmarion
