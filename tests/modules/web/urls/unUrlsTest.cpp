/*
 * Checks the site's URLs in both directions: built from row objects, and taken apart again when a
 * request comes in. Built URLs are compared with fixed strings, so a changed parameter code or
 * order shows up as a mismatch. For incoming requests, TParsed runs Parse and then
 * ParseRequestUrl, which rewrites the request's Document and Params in place, returns the
 * language, and sets the response's Location if it finds none.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "modules/web/urls/unRequestUrl.h"
#include "modules/web/urls/unUrls.h"

namespace velmarion {
namespace {

using enum TLanguage;
using enum TListContext;

// Ids and page numbers are written in hexadecimal, so page 16 becomes sh-10, but a figure's number
// stays decimal: 10 gives n=10. AnyPage leaves %s where the page would stand.
TEST(Urls, AreWrittenAsBookmarksKnowThem) {
  TRecycle recycle;
  const TContest contest(recycle, 0x1a);
  const TProblem problem(recycle, 0x2b);
  const TForum forum(recycle, 2);
  const TUser user(recycle, 0xff);
  TUser admin(recycle, 1);
  // Comes back as an=5eed in the two delete URLs and the sign-out URL.
  admin.FANCHOR = "5eed";
  const TAttempt attempt(recycle, 5);
  TFigure figure(recycle);
  figure.FNUMBER = 10;

  const std::pair<std::string, std::string_view> cases[] = {
      {ContestUrl(contest, ContestByPrefix, 16, TSubView::ContestAll, Russian),
       "/ru/contest-cid-1a-sh-10?ps=1&amp;smt=3"},
      {ForumUrl(forum, TopicsByLastPost, AnyPage, English), "/en/forum-fid-2-sh-%s"},
      {ForumUrl(forum, TopicsByCreation, 1, English), "/en/forum-fid-2-sh-1?ts=3c"},
      {ProblemUrl(problem, VolumeByPrefix, English), "/en/problem-pid-2b?ps=29&amp;smt=7&amp;smpwid=0"},
      {AttemptDeleteUrl(admin, attempt, SectionByPrefix, UsersByName, TSubView::UserAll, English),
       "/en/attemptdelete-aid-5?ps=15&amp;us=52&amp;smt=d&amp;an=5eed"},
      {UserDeleteUrl(admin, user, Russian), "/ru/userdelete-uid-ff?an=5eed"},
      {SignOutUrl(admin, English), "/signout-lang-2?an=5eed"},
      {AttemptSolverSrcUrl(attempt, InPlace, English), "/en/attemptsolversrc-aid-5?inplace=yes"},
      {GuideUrl(user, UsersByAccepts, "", Russian), "/ru/guide-uid-ff?us=50"},
      {FigureImageRuUrl(figure, problem, Russian), "/ru/figureimageru?n=10&pid=2b"},
      {ProblemZipDownloadFormUrl(problem, "Задача A+B", Russian), "/ru/problemzipdownload-pid-2b-zadacha_aplusb.zip"},
      {HelpUrl(THelpQuestion::Upgrading, English), "/en/help-q-11#11"},
      {ErrorUrl(TStatus::err_not_found, Russian), "/ru/error-err-212"},
      {SignInUrl(English), "/signin-lang-2"},
      {DistroUrl("my setup.exe", English), "/en/distros/my%20setup%2Eexe"},
      {ImageUrl("pick.png", English), "/en/images/18/pick.png"},
  };
  for (const auto& [url, expected] : cases) EXPECT_EQ(url, expected);
}

struct TParsed {
  TParsed(std::string_view document, std::string_view query) {
    Request.Document = document;
    Request.QueryParams = query;
    Request.Parse();
    // Parse has already run, so the query's parameters come before those that the path adds: ps=0,
    // then cid=1a and sh=2.
    Language = ParseRequestUrl(Request, Response);
  }

  TIdHTTPRequestInfoFromApache Request;
  TIdHTTPResponseInfoFromApache Response;
  TLanguage Language;
};

// Dashed parts after the page name pair up as name and value, so userlist-sh--1 gives sh with an
// empty value and a lone 1. A lang of 2 overrides the /ru prefix, while 3 leaves it in force.
TEST(RequestUrl, SplitsIntoLanguagePathAndParameters) {
  const struct {
    std::string_view document, query;
    TLanguage language;
    std::string_view path;
    std::vector<std::string> params;
  } cases[] = {
      {"/ru/contest-cid-1a-sh-2", "ps=0", Russian, "/contest", {"ps=0", "cid=1a", "sh=2"}},
      {"/en/", "", English, "/", {}},
      {"/signin-lang-2", "", English, "/signin", {"lang=2"}},
      {"/ru/about", "lang=2", English, "/about", {"lang=2"}},
      {"/ru/about", "lang=3", Russian, "/about", {"lang=3"}},
      {"/ru/problemzipdownload-pid-1a-name.zip", "", Russian, "/problemzipdownload.zip", {"pid=1a", "name"}},
      {"/ru/userlist-sh--1", "", Russian, "/userlist", {"sh=", "1"}},
      {"/ru/a.b-c", "", Russian, "/a.b-c", {}},
      {"/ru/distros/setup-2.zip", "", Russian, "/distros/setup-2.zip", {}},
  };
  for (const auto& [document, query, language, path, params] : cases) {
    const TParsed parsed(document, query);
    EXPECT_EQ(parsed.Language, language) << document;
    EXPECT_EQ(parsed.Request.Document, path) << document;
    EXPECT_EQ(std::vector(parsed.Request.Params.begin(), parsed.Request.Params.end()), params) << document;
  }
}

// Without its closing slash, /ru counts as a page, hence /ru/ru. Line breaks have to leave as
// %0D%0A, or the rest of the path would start a new header line in the response.
TEST(RequestUrl, WithoutALanguageRedirectsToTheDefaultOneAndCarriesNoRawText) {
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  const struct {
    std::string_view document, query, location;
  } cases[] = {
      {"/contest-cid-1", "ps=1&a=%41", "/ru/contest-cid-1?ps=1&a=%41"},
      {"/ru", "", "/ru/ru"},
      {"/signin-lang-7", "", "/ru/signin-lang-7"},
      {"/a\r\nSet: 100%?", "\"<\x01", "/ru/a%0D%0ASet%3A%20100%25%3F?%22%3C%01"},
  };
  for (const auto& [document, query, location] : cases) {
    const TParsed parsed(document, query);
    EXPECT_EQ(parsed.Language, None);
    EXPECT_EQ(parsed.Response.Location, location);
  }
}

// The value ends before X, which is no hexadecimal digit, so 2bX gives 2b.
TEST(RequestUrl, TheRefererMayNameTheProblem) {
  TIdHTTPRequestInfoFromApache request;
  request.RawHeaders = {{"Referer", "http://judge/en/problem-pid-2bX?ps=1"}};
  SetPidFromReferer(request);
  EXPECT_EQ(request.Params.Value("pid"), "2b");
}

}  // namespace
}  // namespace velmarion
