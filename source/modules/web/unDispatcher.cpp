/*
 * Chooses the page for a request, makes it and runs it, turning a std::exception from its
 * processing into an error report. A request that URL parsing ends, or that no page accepts,
 * returns without a page being made.
 */
#include "modules/web/unDispatcher.h"

#include <algorithm>
#include <stdexcept>

#include "modules/core/unLog.h"
#include "modules/web/producers/unProducer.h"
#include "modules/web/unServices.h"
#include "modules/web/urls/unRequestUrl.h"
#include "platform/unClock.h"

namespace velmarion {
namespace {

void Run(TProducer& page) {
  try {
    page.Process();
  } catch (const std::exception& failure) {
    page.ErrorCode = TStatus::ERR_EXCEPTION;
    ReportPageError(page, fmt::format("EXCEPTION in Process ({})", failure.what()));
  }
}

}  // namespace

void DispatchRequest(std::span<const TProducerClassObject> pages, TIdHTTPRequestInfoFromApache& request,
                     TIdHTTPResponseInfoFromApache& response) {
  if (!ConfigProcessed) {
    if (request.Document == "/" && request.Command == "GET") {
      WriteErrorLog("");
      WriteErrorLog("Config not processed");
    }
    return;
  }

  const TLanguage language = ParseRequestUrl(request, response);
  if (language == TLanguage::None) return;

  const auto pageClass = std::ranges::find_if(pages, [&](const auto& each) { return each.Accepts(request); });
  if (pageClass == pages.end()) return;
  if (!Engine) throw std::runtime_error("The database engine has not started");
  // Create is evaluated before Run is entered, so what it throws misses Run's handler and reaches
  // the caller. The page lives until Run returns.
  Run(*pageClass->Create({request, response, language, *Engine, SystemClock().Now()}));
}

}  // namespace velmarion
