#include "modules/web/host/unFormPages.h"

#include <algorithm>

#include "modules/web/host/unPageTable.h"
#include "modules/web/urls/unRequestUrl.h"
#include "pages/community/unCommunityPages.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {

// The pages that read a form from the body of a POST; all the others answer only from the URL and the cookies.
bool TakesForm(const TIdHTTPRequestInfoFromApache& request) {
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
  copy.Document = request.Document;
  copy.QueryParams = request.QueryParams;
  copy.RawHeaders = request.RawHeaders;
  copy.Parse();
  TIdHTTPResponseInfoFromApache response;
  if (ParseRequestUrl(copy, response) == TLanguage::None) return false;
  const auto page = std::ranges::find_if(PageTable(), [&](const auto& each) { return each.Accepts(copy); });
  return page != PageTable().end() &&
         std::ranges::any_of(forms, [&](const auto& form) { return form.Create == page->Create; });
}

}  // namespace velmarion
