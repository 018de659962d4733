#include "modules/web/http/unOrigin.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "modules/core/text/unText.h"

namespace velmarion {
namespace {

struct TSite {
  std::string_view Scheme;
  std::string_view Authority;  // host and port, "[::1]:8080"
};

// The beginning "scheme://authority" of an origin or an address.
std::optional<TSite> SiteOf(std::string_view address) {
  constexpr std::string_view Separator = "://";
  const size_t end = address.find(Separator);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view rest = address.substr(end + Separator.size());
  return TSite{address.substr(0, end), rest.substr(0, rest.find_first_of("/?#"))};
}

// A port that the scheme implies may be written or left out.
std::string Normalized(std::string_view scheme, std::string_view authority) {
  std::string text = LowerCaseText(authority);
  const std::string_view implied = scheme == "https" ? ":443" : ":80";
  if (text.ends_with(implied)) text.resize(text.size() - implied.size());
  return text;
}

// The Host and, of each proxy in front, the Host that it received: "judge.school.ru, 10.0.0.5:8080".
bool IsAmongHosts(const TSite& site, const TIdHTTPRequestInfoFromApache& request) {
  const std::string sender = Normalized(site.Scheme, site.Authority);
  std::vector<std::string> hosts = {std::string(request.Header("Host"))};
  for (const std::string_view each : Split(request.Header("X-Forwarded-Host"), ',')) hosts.push_back(Trim(each));
  return std::ranges::any_of(
      hosts, [&](const std::string& host) { return !host.empty() && Normalized(site.Scheme, host) == sender; });
}

std::string_view OrNone(std::string_view value) { return value.empty() ? "(none)" : value; }

}  // namespace

bool IsFromOwnSite(const TIdHTTPRequestInfoFromApache& request) {
  const std::string_view fetchSite = request.Header("Sec-Fetch-Site");
  if (!fetchSite.empty()) return fetchSite == "same-origin" || fetchSite == "none";

  const std::string_view origin = request.Header("Origin");
  const std::string_view sender = origin.empty() ? request.Header("Referer") : origin;
  if (sender.empty()) return true;

  // "null", which a browser sends for a page without a site of its own, names none.
  const std::optional<TSite> site = SiteOf(sender);
  if (!site || (site->Scheme != "http" && site->Scheme != "https")) return false;
  // A user name before the host is another way of naming a site.
  if (site->Authority.empty() || site->Authority.find('@') != std::string_view::npos) return false;
  return IsAmongHosts(*site, request);
}

std::string DescribeSender(const TIdHTTPRequestInfoFromApache& request) {
  return fmt::format("Sec-Fetch-Site={} Host={} X-Forwarded-Host={} Origin={} Referer={}",
                     OrNone(request.Header("Sec-Fetch-Site")), OrNone(request.Header("Host")),
                     OrNone(request.Header("X-Forwarded-Host")), OrNone(request.Header("Origin")),
                     OrNone(request.Header("Referer")));
}

}  // namespace velmarion
