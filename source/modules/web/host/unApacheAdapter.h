// Between Apache's request record and the site's own request and response. For the thread that serves the request.
#pragma once

#include "modules/web/http/unRequest.h"
#include "modules/web/http/unResponse.h"

struct request_rec;

namespace velmarion {

// Also reads the body from the client.
void FillRequestFromApache(TIdHTTPRequestInfoFromApache& request, request_rec& record);
// A file of the response passes to the request's pool.
void WriteResponseToApache(TIdHTTPResponseInfoFromApache& response, request_rec& record);

}  // namespace velmarion
