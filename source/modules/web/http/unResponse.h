#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modules/web/http/unRequest.h"
#include "platform/unDateTime.h"
#include "platform/unFiles.h"

namespace velmarion {

// NotFound means that no page has answered, and leaves the request to Apache.
enum class THttpStatus { Ok = 200, Found = 302, NotFound = 404 };

struct TResponseCookie : TCookie {
  TDateTime Expires;
};

// The answer to one request, owned by the thread that serves it. Its dates are local times.
class TIdHTTPResponseInfoFromApache {
 public:
  void Redirect(std::string location);

  // Every header to send, in order, one "Set-Cookie" per cookie among them; fields that are not set give none.
  std::vector<THeader> ComposeHeaders() const;

  THttpStatus ResponseNo = THttpStatus::NotFound;
  std::string ContentType;
  std::string CacheControl;
  std::string Pragma;
  std::string ETag;
  std::string Location;
  std::optional<TDateTime> Date;
  std::optional<TDateTime> Expires;
  std::optional<TDateTime> LastModified;
  std::vector<TResponseCookie> Cookies;
  std::string Content;
  std::optional<TOpenFile> ContentFile;  // sent in place of Content, without reading it into memory
};

}  // namespace velmarion
