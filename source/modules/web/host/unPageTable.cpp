/*
 * Holds the site's pages in one fixed table and tells from a request's URL and headers, before its
 * body is read, whether the page that will answer it takes a form. The form check parses a copy of
 * the request, asks the table's pages in order which one accepts it, and looks that page up in a
 * second, shorter list. Both lists are static arrays, built on first use and not changed here
 * afterwards, so the span handed out stays valid.
 */
#include "modules/web/host/unPageTable.h"

#include <algorithm>

#include "modules/web/urls/unRequestUrl.h"
#include "pages/community/unCommunityPages.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {

// NOLINTNEXTLINE(readability-function-size): one line for each page
std::span<const TProducerClassObject> PageTable() {
  // clang-format off
  static const TProducerClassObject pages[] = {
      AboutPage,
      AttemptCreatePage,
      AttemptDeletePage,
      AttemptListPage,
      AttemptRejudgePage,
      AttemptReportTxtPage,
      AttemptSolverSrcPage,
      AttemptSolverSrcLineNumsPage,
      AttemptSuspendPage,
      ContestPage,
      ContestAcceptListPage,
      ContestAttemptListPage,
      ContestCreatePage,
      ContestDeletePage,
      ContestDiscussPage,
      ContestListPage,
      ContestPropsPage,
      ContestScoreboardPage,
      ContestScoreboardGridPage,
      DirectivePage,
      DistroPage,
      ErrorPage,
      FigureCreatePage,
      FigureDeletePage,
      FigureImageRuPage,
      FigureListPage,
      ForumPage,
      ForumListPage,
      GuidePage,
      HelpPage,
      ImagePage,
      IndexPage,
      JudgeCheckerSrcPage,
      JudgeCheckerSrcLineNumsPage,
      JudgeCreatePage,
      JudgeDeletePage,
      JudgeListPage,
      JudgeReportTxtPage,
      NumberContentPage,
      PrintCreatePage,
      PrintListPage,
      PrintSolverSrcPage,
      PrintSolverSrcLineNumsPage,
      ProblemPage,
      ProblemAcceptListPage,
      ProblemAttemptListPage,
      ProblemClearPage,
      ProblemCreatePage,
      ProblemDeletePage,
      ProblemDiscussPage,
      ProblemParticipantListPage,
      ProblemProps1Page,
      ProblemProps2Page,
      ProblemRejudgePage,
      ProblemStatementEnPage,
      ProblemStatementRuPage,
      ProblemSuspendPage,
      ProblemWatchClearPage,
      ProblemWatchRejudgePage,
      ProblemWatchSuspendPage,
      ProblemZipDownloadPage,
      ProblemZipUploadPage,
      ScriptPage,
      SectionPage,
      SectionCreatePage,
      SectionDeletePage,
      SectionDiscussPage,
      SectionListPage,
      SectionPropsPage,
      SignInPage,
      SignOutPage,
      SignUpPage,
      StylePage,
      TestCreatePage,
      TestDeletePage,
      TestInputTxtPage,
      TestListPage,
      TestPatternTxtPage,
      TopicPage,
      TopicCreatePage,
      TopicDeletePage,
      TopicPropsPage,
      TopicStuffCreatePage,
      TopicStuffDelete1Page,
      UserPage,
      UserAcceptListPage,
      UserAttemptListPage,
      UserCreatePage,
      UserDeletePage,
      UserListPage,
      UserListCsvUploadPage,
      UserProps1Page,
      UserProps2Page,
      UserProps3Page,
      UserProps4Page,
      VolumePage,
      VolumeCreatePage,
      VolumeDeletePage,
      VolumeDiscussPage,
      VolumeListPage,
      VolumePropsPage,
  };
  // clang-format on
  return pages;
}

// The pages that read a form from the body of a POST; all the others answer only from the URL and the cookies.
bool TakesForm(const TIdHTTPRequestInfoFromApache& request) {
  // Order means nothing here, unlike in the page table, since the list is only searched for a
  // match. A new page that reads a form has to be entered in both: with the table alone, this
  // function answers false for it.
  static const TProducerClassObject forms[] = {
      AttemptCreatePage,
      ContestCreatePage,
      ContestPropsPage,
      DirectivePage,
      FigureCreatePage,
      JudgeCreatePage,
      PrintCreatePage,
      ProblemCreatePage,
      ProblemProps1Page,
      ProblemProps2Page,
      ProblemStatementEnPage,
      ProblemStatementRuPage,
      ProblemZipDownloadPage,
      ProblemZipUploadPage,
      SectionCreatePage,
      SectionPropsPage,
      SignInPage,
      SignUpPage,
      TestCreatePage,
      TopicCreatePage,
      TopicPropsPage,
      TopicStuffCreatePage,
      UserCreatePage,
      UserListCsvUploadPage,
      UserProps1Page,
      UserProps2Page,
      UserProps3Page,
      UserProps4Page,
      VolumeCreatePage,
      VolumePropsPage,
  };
  // The page is found as the dispatcher will find it, on a copy, before the body is there.
  TIdHTTPRequestInfoFromApache copy;
  // Only these three fields reach the copy, so the pages below judge the request by them and by
  // what parsing derives from them. If a page's Accepts came to depend on another field, that
  // field would have to be copied here too.
  copy.Document = request.Document;
  copy.QueryParams = request.QueryParams;
  copy.RawHeaders = request.RawHeaders;
  copy.Parse();
  // Needed only for the call; whatever is written to it is dropped on return.
  TIdHTTPResponseInfoFromApache response;
  if (ParseRequestUrl(copy, response) == TLanguage::None) return false;
  // The first page that accepts wins, so moving an entry in the table can change the answer. The
  // iterator outlives the temporary span because it points into the static array.
  const auto page = std::ranges::find_if(PageTable(), [&](const auto& each) { return each.Accepts(copy); });
  // The end check must come first, as no page may have accepted. Pages are matched by Create: a
  // request taken by SignInPage gives true, one taken by AboutPage gives false.
  return page != PageTable().end() &&
         std::ranges::any_of(forms, [&](const auto& form) { return form.Create == page->Create; });
}

}  // namespace velmarion
