#pragma once

#include <span>

#include "modules/web/http/unRequest.h"
#include "modules/web/http/unResponse.h"
#include "modules/web/producers/unProducerClassObject.h"

namespace velmarion {

// Lets the first of `pages` that accepts the request answer it. Any number of threads may call it at once.
// What a page throws ends on the error page; only a failure to make the page reaches the caller.
void DispatchRequest(std::span<const TProducerClassObject> pages, TIdHTTPRequestInfoFromApache& request,
                     TIdHTTPResponseInfoFromApache& response);

}  // namespace velmarion
