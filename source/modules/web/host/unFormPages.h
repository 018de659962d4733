// Which requests are given their bodies. Any thread may call it.
#pragma once

#include "modules/web/http/unRequest.h"

namespace velmarion {

// Whether the page that will answer the request, whose body has not been read, reads a form from its body.
bool TakesForm(const TIdHTTPRequestInfoFromApache& request);

}  // namespace velmarion
