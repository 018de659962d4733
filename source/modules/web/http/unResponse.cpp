#include "modules/web/http/unResponse.h"

#include <fmt/core.h>

#include "modules/core/text/unDates.h"

namespace velmarion {
namespace {

std::string DateText(const std::optional<TDateTime>& date) { return date ? FormatHttpDate(*date) : ""; }

// No script needs the cookies, and no other site may send them: deleting something takes only a GET.
std::string CookieText(const TResponseCookie& cookie) {
  return fmt::format("{}={}; path=/; expires={}; HttpOnly; SameSite=Strict", cookie.Name, cookie.Value,
                     FormatCookieHeaderDate(cookie.Expires));
}

}  // namespace

void TIdHTTPResponseInfoFromApache::Redirect(std::string location) {
  ResponseNo = THttpStatus::Found;
  Location = std::move(location);
}

std::vector<THeader> TIdHTTPResponseInfoFromApache::ComposeHeaders() const {
  std::vector<THeader> headers = {
      {"Content-Type", ContentType},
      {"Cache-control", CacheControl},
      {"Date", DateText(Date)},
      {"Expires", DateText(Expires)},
      {"Pragma", Pragma},
      {"ETag", ETag},
      {"Location", Location},
      {"Last-Modified", DateText(LastModified)},
      // Only the site's own pages may show one of its pages in a frame. Another site, or another port of this one,
      // could otherwise lay its own page over the visitor's, signed in, and have its buttons clicked unseen.
      {"Content-Security-Policy", "frame-ancestors 'self'"},
      {"X-Frame-Options", "SAMEORIGIN"},
  };
  std::erase_if(headers, [](const THeader& header) { return header.Value.empty(); });
  for (const TResponseCookie& cookie : Cookies) headers.push_back({"Set-Cookie", CookieText(cookie)});
  return headers;
}

}  // namespace velmarion
