#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/unStringList.h"

namespace velmarion {

// The most that is kept of a request's body.
constexpr size_t MaxRequestBody = 317952;

struct TCookie {
  std::string Name;
  std::string Value;
};

struct THeader {
  std::string Name;
  std::string Value;
};

// One request, owned by the thread that serves it. The host fills the fields above Params and calls Parse.
class TIdHTTPRequestInfoFromApache {
 public:
  // Fills Params and Cookies from the query, a form-encoded body and the headers.
  void Parse();

  // Empty when the request has no such header.
  std::string_view Header(std::string_view name) const;

  std::string Command;      // "GET", "POST"
  std::string Document;     // the decoded path; the dispatcher takes the language and the parameters off it
  std::string QueryParams;  // as received
  std::string FormParams;   // the body as received
  bool BodyIsCut = false;   // FormParams is not all that the client meant to send
  std::string RemoteIP;
  std::vector<THeader> RawHeaders;

  TStringList Params;
  std::vector<TCookie> Cookies;
};

// Adds the cookies of one "Cookie" header, in their order.
void AddCookies(std::vector<TCookie>& cookies, std::string_view header);

// Decodes "+" and "%XX"; a "%" that begins no such pair stays.
std::string UrlDecode(std::string_view text);

}  // namespace velmarion
