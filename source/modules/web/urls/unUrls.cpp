/*
 * Builds the links of single pages from the paths that unPagePaths.h tests requests with, so that
 * each link leads back to its page. Most go through TUrl: ids in the path, then list context and
 * view in the query. Those that need another shape, such as file names or a bare "&", are
 * formatted by hand.
 */
#include "modules/web/urls/unUrls.h"

#include <fmt/core.h>

#include "modules/core/text/unEscape.h"
#include "modules/core/text/unNames.h"
#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unText.h"
#include "modules/core/unConfiguration.h"

namespace velmarion {
namespace {

// The directory's path already ends in a slash, so the version follows it directly. A new version
// changes the address of each file below, and browsers then fetch it afresh instead of using a
// cached copy.
std::string VersionedDirectory(const TDirectoryPath& directory, TLanguage language) {
  return fmt::format("{}{}{}/", LanguagePrefix(language), directory.Path, StaticVersion);
}

}  // namespace

std::string ProblemUrl(const TProblem& problem, TListContext context, TSubView view, int watchId, TLanguage language) {
  TUrl url(language, IsProblemPath.Path);
  return url.With("pid", problem.FID).Query("ps", context).Query("smt", view).Query("smpwid", watchId);
}

std::string ProblemUrl(const TProblem& problem, TListContext context, TLanguage language) {
  // The plain link shows the user's own view and watches nothing, which id 0 stands for.
  return ProblemUrl(problem, context, TSubView::Own, 0, language);
}

std::string ProblemCreateUrl(int contestId, int sectionId, int volumeId, TListContext context, TLanguage language) {
  TUrl url(language, IsProblemCreatePath.Path);
  // All three ids are written, even those that are zero.
  return url.With("cid", contestId).With("sid", sectionId).With("vid", volumeId).Query("ps", context);
}

std::string ProblemCreateFormUrl(TListContext context, TLanguage language) {
  return TUrl(language, IsProblemCreatePath.Path).Query("ps", context);
}

std::string ProblemZipDownloadFormUrl(const TProblem& problem, std::string_view fileName, TLanguage language) {
  const std::string url = TUrl(language, IsProblemZipDownloadPath.Path).With("pid", problem.FID);
  // The name comes escaped for HTML, so it is decoded first; otherwise "&amp;" would leave "amp"
  // in the slug. The name is only for the saved file: the page is found by pid and the ".zip"
  // alias.
  return fmt::format("{}-{}.zip", url, MakeNameSlug(HtmlDecode(fileName)));
}

// Administrators paste this one into statements: a decimal number and a bare "&".
std::string FigureImageRuUrl(const TFigure& figure, const TProblem& problem, TLanguage language) {
  // The first figure is the default and goes unnumbered. Figure 12 of problem 16 gives
  // "?n=12&pid=10", the figure in decimal and the problem in hexadecimal.
  const std::string number = figure.FNUMBER == 1 ? "" : fmt::format("n={}&", figure.FNUMBER);
  return fmt::format("{}{}?{}pid={}", LanguagePrefix(language), IsFigureImageRuPath.Path, number,
                     IntToHexText(problem.FID));
}

std::string UserListUrl(TListContext order, int page, TLanguage language) {
  return TUrl(language, IsUserListPath.Path).With("sh", page).Query("us", order);
}

std::string UserListPagerUrl(TListContext order, TLanguage language) {
  // The same link as UserListUrl with a placeholder for the page, so the two must keep the same
  // shape.
  return TUrl(language, IsUserListPath.Path).With("sh", AnyPage).Query("us", order);
}

std::string UserUrl(const TUser& user, TListContext order, TSubView view, TLanguage language) {
  return TUrl(language, IsUserPath.Path).With("uid", user.FID).Query("us", order).Query("smt", view);
}

std::string GuideUrl(const TUser& user, TListContext order, std::string_view mustHaveCookies, TLanguage language) {
  TUrl url(language, IsGuidePath.Path);
  return url.With("uid", user.FID).Query("us", order).QueryIf(!mustHaveCookies.empty(), "mhc", mustHaveCookies);
}

std::string NumberContentUrl(const TNumber& number) {
  return TUrl(TLanguage::Russian, IsNumberContentPath.Path).With("nid", number.FID);
}

std::string HelpUrl(THelpQuestion question, TLanguage language) {
  TUrl url(language, IsHelpPath.Path);
  if (question == THelpQuestion::None) return url;
  const std::string number = IntToHexText(static_cast<int>(question));
  // The fragment has to come last, after the parameters. Question 16 gives "-q-10#10", so the
  // anchors on the help page must be hexadecimal too.
  return std::string(url.With("q", number)) + "#" + number;
}

// The high half is the same in every code; the error page puts it back.
std::string ErrorUrl(TStatus status, TLanguage language) {
  // The mask also drops the sign: 0x80041234 is written as 1234.
  return TUrl(language, IsErrorPath.Path).With("err", static_cast<int>(status) & 0xFFFF);
}

std::string DistroUrl(std::string_view fileName, TLanguage language) {
  // Encodes the whole name, as downloads may be called anything; their dashes survive because
  // TakePathParams skips this directory.
  return fmt::format("{}{}{}", LanguagePrefix(language), IsDistroPath.Path, PercentEncode(fileName));
}

std::string ImageDirUrl(TLanguage language) { return VersionedDirectory(IsImagePath, language); }

// The name is appended unencoded, so it must already be fit for a URL.
std::string ImageUrl(std::string_view fileName, TLanguage language) { return ImageDirUrl(language).append(fileName); }

std::string ScriptDirUrl(TLanguage language) { return VersionedDirectory(IsScriptPath, language); }

std::string StyleDirUrl(TLanguage language) { return VersionedDirectory(IsStylePath, language); }

}  // namespace velmarion
