// Between Apache's request record and the site's own request and response. For the thread that serves the request.
#pragma once

#include "modules/web/http/unRequest.h"
#include "modules/web/http/unResponse.h"

struct request_rec;

namespace velmarion {

// The head of the request, before its body is read.
void FillRequestFromApache(TIdHTTPRequestInfoFromApache& request, const request_rec& record);
// Then reads the body from the client only for a POST that `takesBody`, and parses the whole. Any other request's
// body is dropped.
void ReadBodyFromApache(TIdHTTPRequestInfoFromApache& request, request_rec& record,
                        bool (*takesBody)(const TIdHTTPRequestInfoFromApache& request));
// A file of the response passes to the request's pool. An answer in memory is left to the MPM to finish sending.
void WriteResponseToApache(TIdHTTPResponseInfoFromApache& response, request_rec& record);

}  // namespace velmarion
