/*
 * Checks the HTML made from forum posts: links, quote tables and texts shortened to a width. Input
 * to the link tests is encoded first, while the quote and width tests pass HTML directly.
 */
#include <gtest/gtest.h>

#include "modules/core/text/unEscape.h"
#include "modules/core/text/unForumText.h"
#include "modules/core/text/unText.h"
#include "modules/core/text/unTextWidth.h"

namespace velmarion {
namespace {

std::string Link(const std::string& target, const std::string& shown) {
  return "<a href=\"" + target + R"(" target="_blank">)" + shown + "</a>";
}

TEST(Links, AreFoundRepairedAndNeverCutAnEntity) {
  // These 48 characters are as much of an address as is shown. With "&z" added, the target stays
  // whole while the visible text stops before the entity.
  const std::string longest = "http://a.ru/" + std::string(36, 'x');
  const std::pair<std::string, std::string> cases[] = {
      {"см. a.ru, b.com?", "см. " + Link("http://a.ru", "a.ru") + ", " + Link("http://b.com", "b.com") + "?"},
      {"http:/a\nhttp//b", Link("http://a", "http:/a") + "<br />" + Link("http://b", "http//b")},
      {"https://a/?x&y&", Link("https://a/?x&amp;y", "https://a/?x&amp;y") + "&amp;"},
      {"\"a.ru\"onclick=", "&quot;" + Link("http://a.ru", "a.ru") + "&quot;onclick="},
      {"javascript:a.ru", Link("http://javascript:a.ru", "javascript:a.ru")},
      {longest + "&z", Link(longest + "&amp;z", longest + "...")},
      {"ann@a.ru HTTP://A.RU", "ann&bull;a.ru HTTP://A.RU"}};
  for (const auto& [typed, html] : cases) EXPECT_EQ(LinkifyText(HtmlEncode(typed), false), html);
  EXPECT_EQ(LinkifyText("a&#149;b.ru", true), R"(<span class="visited">a&bull;b.ru</span>)");
}

TEST(Quotes, NestBalanceAndLightTheirPost) {
  // The final ">" is left out because a lit quote has its mouse handlers there. This is why the
  // sketches read "{>".
  const std::string start = R"(<table width="100%" cellspacing="3" cellpadding="0" border="0"><tbody><tr>)"
                            R"(<td class="quotearea" align="left" valign="top" width="100%")";
  const auto sketch = [&](std::string_view text, bool visited = false) {
    return ReplaceAll(ReplaceAll(RenderQuotes(text, visited, true), start, "{"), "</td></tr></tbody></table>", "}");
  };
  EXPECT_EQ(sketch("[quote] <br />a[quote]b [/quote]<br />[c][/quote]"), "{>a{>b}[c]}");
  // A closing tag with no opening one vanishes, and a quote left open is closed at the end.
  EXPECT_EQ(sketch("a [/quote][quote](3: Ann)"), "a{>(3: Ann)}");
  EXPECT_EQ(sketch("[quote]x[/quote][quote] (3: Ann) [/quote]"),
            R"js({>x}{ onMouseOver="burn('ms_3');" onMouseOut="unburn('ms_3');">(3: Ann)})js");
  EXPECT_EQ(sketch("[quote]a", true), R"({><span class="visited">a</span>})");
}

TEST(Widths, CutALongNameAndKeepItAsATooltip) {
  EXPECT_EQ(MeasureTextWidth("W\t.Щ"), 27);
  EXPECT_EQ(MeasureBoldTextWidth("W\t.Щ"), 29);
  EXPECT_EQ(FitTextToWidth("W&amp;", 12), "W&amp;");
  EXPECT_EQ(FitTextToWidth("&quot;WWWW", 30), R"(<span title="&quot;WWWW">&quot;W...</span>)");
  // Even where the dots don't fit, they are shown and the tooltip keeps the name.
  for (const int width : {5, 0, -1}) EXPECT_EQ(FitBoldTextToWidth("WW", width), R"(<span title="WW">...</span>)");
}

TEST(Widths, LeaveNoTagOpenOrInHalves) {
  // `room` is a sample whose measured width becomes the limit. The result leaves out the opening
  // span with the tooltip.
  const auto shown = [](std::string_view text, std::string_view room) {
    const std::string html = FitTextToWidth(text, MeasureTextWidth(room));
    return html.substr(html.find('>') + 1);
  };
  // Tags open at the cut are closed innermost first, before the dots.
  EXPECT_EQ(shown("<i>a<sup>bWWWW</sup></i>", "<i>a<sup>b..."), "<i>a<sup>b</sup></i>...</span>");
  EXPECT_EQ(shown("<i>a</i>WWWW", "<i>a</i>..."), "<i>a</i>...</span>");
  // Here the room ends inside the closing tag, which must still come out whole.
  EXPECT_EQ(shown("<i>a</i>WWWW", "<i>a</..."), "<i>a</i>...</span>");
  EXPECT_EQ(shown("a&lt;bWWWW", "a<b..."), "a&lt;b...</span>");
  // This text fits, yet its open tag is closed too; a line break needs no closing.
  EXPECT_EQ(FitTextToWidth("<i>a<br />b", 220), "<i>a<br />b</i>");
}

}  // namespace
}  // namespace velmarion
