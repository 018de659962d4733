// What the host must know of a page before it is called: whether it is given its body, and whether it waits for the
// database. Any thread may call these.
#pragma once

#include "modules/web/http/unRequest.h"

namespace velmarion {

// Whether the page that will answer the request, whose body has not been read, reads a form from its body.
bool TakesForm(const TIdHTTPRequestInfoFromApache& request);
// Whether the page that will answer the request is one of those that serve files and fixed texts, which may be asked
// often and at once (pictures, scripts, style sheets, distributions), and never read the database; they have no share
// of the database's turns to wait for.
bool ServesFixedContent(const TIdHTTPRequestInfoFromApache& request);

}  // namespace velmarion
