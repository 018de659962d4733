// Between Apache's request record and the site's own request and response. For the thread that serves the request.
#pragma once

#include "modules/web/http/unRequest.h"
#include "modules/web/http/unResponse.h"

struct request_rec;

namespace velmarion {

// Also reads the body from the client.
void FillRequestFromApache(TIdHTTPRequestInfoFromApache& request, request_rec& record);
// Throws, with nothing sent, when the response's file cannot be opened.
void WriteResponseToApache(const TIdHTTPResponseInfoFromApache& response, request_rec& record);

}  // namespace velmarion
