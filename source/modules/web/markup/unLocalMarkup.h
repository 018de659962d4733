#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "modules/core/unLanguage.h"
#include "modules/web/markup/unMarkup.h"
#include "modules/web/urls/unHelpQuestion.h"

namespace velmarion {

// A hidden row with the pair of links that open and close it. Its elements are named after Prefix and Id:
// m_attempt_box1_1a for the row, m_attempt_head_1a_drop and m_attempt_head_1a_pick for the links.
struct TToggle {
  std::string_view Prefix;
  int Id = 0;
  std::string OnOpen;  // further statements, usually to load the row's content
  std::string OnClose;

  std::string BoxId() const;
  std::string HeadId(std::string_view half) const;
  std::string OpenScript() const;
  std::string CloseScript() const;
};

// The words of the markup that depend on the page's language, through their texts or their URLs. Every page is one.
class TLocalMarkup {
 public:
  static constexpr int NarrowIcon = 16;
  static constexpr int WideIcon = 24;

  explicit TLocalMarkup(TLanguage language) : Language(language) {}

  std::string Text(TText text) const { return std::string(text.In(Language)); }
  // With a "{}" in each language for each argument.
  template <class... TArguments>
  std::string Text(TText pattern, const TArguments&... arguments) const {
    return fmt::format(fmt::runtime(pattern.In(Language)), arguments...);
  }

  std::string Icon(std::string_view fileName, int width = NarrowIcon, std::string_view title = {},
                   std::string_view attributes = {}) const;
  std::string HelpLink(THelpQuestion question, TText text) const;
  // What a guest sees in place of submissions.
  std::string SignInHint() const;

  // Links that work by script. Without one they lead to the page that says so.
  std::string ScriptLink(std::string_view html, std::string_view statements,
                         std::string_view attributes = NewWindow) const;
  // `question` and `message` are plain text.
  std::string ConfirmLink(std::string_view html, std::string_view question, std::string_view url,
                          std::string_view attributes = NewWindow) const;
  std::string AlertLink(std::string_view html, std::string_view message) const;
  // The question: `prefix`, then the stored name in quotes and a question mark.
  std::string QuestionAbout(TText prefix, std::string_view storedName) const;

  // The choice of a list other than the one that something is in.
  std::string MoveToText(std::string_view name) const {
    return Text({"перенести в &quot;{}&quot;", "move to &quot;{}&quot;"}, name);
  }

  // A caption and an icon that both run the statements.
  std::string SwitchLinks(std::string_view caption, std::string_view icon, std::string_view statements) const;
  std::string ToggleLinks(std::string_view caption, const TToggle& toggle) const;

  const TLanguage Language;
};

}  // namespace velmarion
