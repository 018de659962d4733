// Reading the URL of a request: /ru/contest-cid-1a-sh-2?ps=1 is a language, a path, two path parameters and a query.
#pragma once

#include <string_view>

#include "modules/core/unLanguage.h"
#include "modules/web/http/unRequest.h"
#include "modules/web/http/unResponse.h"

namespace velmarion {

// Leaves the bare page path in the request's Document and appends the path parameters to its Params. A URL without a
// language gives None, and `response` then redirects to the same URL in the default language.
TLanguage ParseRequestUrl(TIdHTTPRequestInfoFromApache& request, TIdHTTPResponseInfoFromApache& response);

// For pictures that a statement links relatively: the problem is then named only by the page that shows them.
void SetPidFromReferer(TIdHTTPRequestInfoFromApache& request);

}  // namespace velmarion
