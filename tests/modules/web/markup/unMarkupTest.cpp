/*
 * Compares the HTML that the markup helpers return with exact fragments: a confirmation link, the
 * rows of a form and the edges of the tab bar. The tests need no request or page, only a language
 * and a form state.
 */
#include <gmock/gmock.h>

#include "modules/web/markup/unForm.h"
#include "modules/web/markup/unTabBar.h"

namespace velmarion {
namespace {

using testing::HasSubstr;
using testing::Not;

const TLocalMarkup English(TLanguage::English);

TEST(Markup, ANameCannotLeaveTheQuestionThatQuotesIt) {
  // The name comes already escaped for HTML but ends up in a script string inside an attribute.
  // Its entities are turned back into characters and written as hex escapes, so &#39; becomes \x27
  // and closes neither the string nor the attribute.
  const std::string question = English.QuestionAbout({"", "Delete "}, "O&#39;Hara &amp; &quot;&lt;/a&gt;");
  EXPECT_EQ(English.ConfirmLink("x", question, "/go?a=1&amp;b=2"),
            R"(<a href="/en/error-err-20d" target="_blank" onClick=")"
            R"(if (confirm('Delete \x22O\x27Hara \x26 \x22\x3c/a\x3e\x22?')) {window.location.href='/go?a=1\x26b=2'};)"
            R"( return false;">x</a>)");
}

TEST(Markup, AFormShowsStoredTextsAsTypedAndTheMessageUnderItsField) {
  const TFormState state{.FocusField = "second", .Message = "Enter a name."};
  TForm form(English, state, "/action");
  form.TextRow({"First"}, "first", "<i>a</i> &amp; &quot;b");
  EXPECT_THAT(form.Html(), HasSubstr(R"(value="&lt;i&gt;a&lt;/i&gt; &amp; &quot;b")"));
  // The first row is not the focus field, so the message must not have appeared yet.
  EXPECT_THAT(form.Html(), Not(HasSubstr("m_text")));
  form.TextRow({"Second"}, "second", "");
  // The message is shown without its final full stop.
  EXPECT_THAT(form.Html(), HasSubstr(R"(<span id="m_text">Enter a name</span>)"));
}

TEST(Markup, TabEdgesMeetTheSelectedTab) {
  // Returns the first quoted value after the caption. If the caption is missing, npos + 1 wraps to
  // 0 and the text before the bar's first quote comes back instead.
  const auto edgeAfter = [](TTab selected, std::string_view caption) {
    const std::string bar = TabBarOpening(selected, TLanguage::English);
    const size_t start = bar.find('"', bar.find(caption)) + 1;
    return bar.substr(start, bar.find('"', start) - start);
  };
  EXPECT_EQ(edgeAfter(TTab::None, "Home"), "tabbackrightbd");
  EXPECT_EQ(edgeAfter(TTab::Volumes, "Home"), "tabbackrightfd");
  EXPECT_EQ(edgeAfter(TTab::Volumes, "Volumes"), "tabforerightbd");
  EXPECT_EQ(edgeAfter(TTab::Volumes, "About"), "tabbackrightnd");
  EXPECT_EQ(edgeAfter(TTab::About, "About"), "tabforerightnd");
}

}  // namespace
}  // namespace velmarion
