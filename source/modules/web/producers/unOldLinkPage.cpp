/*
 * Replaces the answer to an action that was reached through an outdated link with a page of two
 * links: one repeats the request with a current anchor, the other leads back. The page object is
 * built from the producer that is still answering and borrows its request and response, but it is
 * rendered directly through Show and never goes through Process. Its own User therefore stays
 * empty, which is why both addresses are worked out in the constructor from the original page.
 */
#include "modules/web/producers/unOldLinkPage.h"

#include "modules/core/text/unEscape.h"
#include "modules/core/text/unText.h"
#include "modules/web/http/unOrigin.h"
#include "modules/web/producers/unPageProducer.h"

namespace velmarion {
namespace {

constexpr TText Title = {"Страница устарела", "The page was out of date"};

class TOldLinkPR final : public TPageProducer {
 public:
  TOldLinkPR(TProducer& page)
      : TPageProducer({page.Request, page.Response, page.Language, page.Executor.Engine, page.CreatedAt}),
        Again(AgainUrl(page)),
        Back(BackUrl(page)) {}

  void Show() {
    // Response refers to the object that the original page wrote to, so this drops whatever it had
    // put there, cookies from SetCookie included.
    Response = {};
    Render(PageTemplate);
  }

 private:
  // Needed only because the base declares it pure; Show renders without it.
  void Serve() override {}

  // The same request, with the anchor that the user's links now carry.
  static std::string AgainUrl(const TProducer& page) {
    TUrl url(page.Language, page.Request.Document);
    for (const std::string& line : page.Request.Params) {
      const std::string_view name = TStringList::NameOf(line);
      // The outdated anchor is left out because WithAnchor adds the present one below.
      if (!name.empty() && name != AnchorParam)
        url.Query(PercentEncode(name), PercentEncode(TStringList::ValueOf(line)));
    }
    return WithAnchor(url, page.User);
  }

  // The page that the link was on, written afresh, or the home page when the browser does not tell it.
  static std::string BackUrl(const TProducer& page) {
    const std::string_view referer = page.Request.Header("Referer");
    // The header is text from the browser, so it is escaped before it goes into the markup.
    return !referer.empty() && IsFromOwnSite(page.Request) ? HtmlEncode(referer) : IndexUrl(page.Language);
  }

  void WriteTitle() override { WriteSiteTitle(Text(Title)); }
  void WriteCapBox() override { WriteHeading(Text(Title)); }

  void WriteMainBox() override {
    WriteParagraph(
        Text({"Страница, с которой вы пришли, устарела: после того как она открылась, вы снова вошли на сайт, "
              "здесь или на другой вкладке. Поэтому ничего не сделано.",
              "The page you came from was old: you have signed in again since it was opened, here or in "
              "another tab. So nothing has been done."}));
    WriteParagraph(Join("&nbsp;&nbsp;&nbsp;", {Link(Again, Bold(Text({"Повторить действие", "Repeat the action"}))),
                                               Link(Back, Text({"Вернуться", "Go back"}))}));
  }

  const std::string Again;
  const std::string Back;
};

}  // namespace

void ShowOldLinkPage(TProducer& page) { TOldLinkPR(page).Show(); }

}  // namespace velmarion
