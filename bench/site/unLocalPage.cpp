/*
 * Turns a visit into the request and response objects that a page producer works on, runs the
 * producer directly and returns the content it made.
 */
#include "site/unLocalPage.h"

#include <stdexcept>

#include "modules/web/producers/unProducer.h"
#include "modules/web/resources/unResources.h"
#include "modules/web/urls/unRequestUrl.h"
#include "platform/unClock.h"
#include "unBench.h"

namespace velmarion {

std::string ServeLocally(TEngine& engine, const TProducerClassObject& page, const TVisit& visit) {
  // Resources are loaded on the first call only, and later calls find the template filled.
  if (PageTemplate.Parts.empty()) LoadResources(CheckoutPath("installation/images/"));

  const size_t query = visit.Url.find('?');
  TIdHTTPRequestInfoFromApache request{.Command = "GET",
                                       .Document = visit.Url.substr(0, query),
                                       .QueryParams = query == std::string::npos ? "" : visit.Url.substr(query + 1),
                                       .RawHeaders = {{"Cookie", visit.Cookies}}};
  request.Parse();
  TIdHTTPResponseInfoFromApache response;
  const TLanguage language = ParseRequestUrl(request, response);
  const auto producer = page.Create({request, response, language, engine, SystemClock().Now()});
  producer->Process();
  Check(producer->ErrorCode);
  // A visit without cookies has nobody to sign in, so it passes.
  const bool signedIn = producer->LoggedOn || visit.Cookies.empty();
  if (!signedIn || response.ResponseNo != THttpStatus::Ok) throw std::runtime_error(visit.Url + " failed");
  return std::move(response.Content);
}

}  // namespace velmarion
