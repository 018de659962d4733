#include "modules/web/host/unFormPages.h"

#include <algorithm>
#include <span>
#include <string>

#include "modules/web/host/unPageTable.h"
#include "modules/web/urls/unRequestUrl.h"
#include "pages/community/unCommunityPages.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {

namespace {

// The page that will answer the request, found as the dispatcher will find it, on a copy, before the body is there.
const TProducerClassObject* PageOf(const TIdHTTPRequestInfoFromApache& request) {
  TIdHTTPRequestInfoFromApache copy;
  copy.Command = request.Command;
  copy.Document = request.Document;
  copy.QueryParams = request.QueryParams;
  copy.RawHeaders = request.RawHeaders;
  copy.Parse();
  TIdHTTPResponseInfoFromApache response;
  if (ParseRequestUrl(copy, response) == TLanguage::None) return nullptr;
  const auto page = std::ranges::find_if(PageTable(), [&](const auto& each) { return each.Accepts(copy); });
  return page == PageTable().end() ? nullptr : &*page;
}

bool IsOneOf(const TProducerClassObject* page, std::span<const TProducerClassObject> pages) {
  return page != nullptr && std::ranges::any_of(pages, [&](const auto& each) { return each.Create == page->Create; });
}

}  // namespace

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
  return IsOneOf(PageOf(request), forms);
}

bool ServesFixedContent(const TIdHTTPRequestInfoFromApache& request) {
  // A path that Apache would still change, by its dots or doubled slashes, may end at any page.
  if (request.Document.find("/.") != std::string::npos || request.Document.find("//") != std::string::npos) {
    return false;
  }
  static const TProducerClassObject pages[] = {DistroPage, ImagePage, ScriptPage, StylePage};
  return IsOneOf(PageOf(request), pages);
}

}  // namespace velmarion
