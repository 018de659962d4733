#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "modules/web/http/unOrigin.h"

namespace velmarion {
namespace {

TIdHTTPRequestInfoFromApache Request(std::initializer_list<std::pair<std::string_view, std::string_view>> headers) {
  TIdHTTPRequestInfoFromApache request;
  for (const auto& [name, value] : headers) {
    if (!value.empty()) request.RawHeaders.push_back({std::string(name), std::string(value)});
  }
  return request;
}

TEST(Origin, OnlyTheSiteThatTheRequestWasSentToMayPost) {
  const struct {
    std::string_view host, origin, referer;
    bool own;
  } cases[] = {
      {"127.0.0.1:8080", "http://127.0.0.1:8080", "", true},
      {"Judge.School.RU", "http://judge.school.ru", "", true},
      {"judge.school.ru:80", "http://judge.school.ru", "", true},
      {"judge.school.ru", "https://judge.school.ru", "", true},  // behind a proxy that speaks HTTPS
      {"judge.school.ru:443", "https://judge.school.ru", "", true},
      {"[::1]:8080", "http://[::1]:8080", "", true},
      {"[::1]", "http://[::1]:80", "", true},
      {"127.0.0.1:8080", "", "http://127.0.0.1:8080/en/signin-lang-2?x=1#y", true},
      {"127.0.0.1:8080", "", "", true},
      {"127.0.0.1:8080", "http://evil.example", "", false},
      {"127.0.0.1:8080", "http://evil.example", "http://127.0.0.1:8080/en/", false},  // Origin decides
      {"127.0.0.1:8080", "http://127.0.0.1:8081", "", false},
      {"127.0.0.1:8080", "http://127.0.0.1", "", false},
      {"judge.school.ru", "http://judge.school.ru:443", "", false},
      {"judge.school.ru", "http://judge.school.ru.evil.example", "", false},
      {"[::1]:8080", "http://[::2]:8080", "", false},
      {"[::1]:8080", "http://[::1]", "", false},
      {"127.0.0.1:8080", "null", "", false},
      {"127.0.0.1:8080", "file://", "", false},
      {"127.0.0.1:8080", "ftp://127.0.0.1:8080", "", false},
      {"127.0.0.1:8080", "", "http://evil.example/127.0.0.1:8080", false},
      {"127.0.0.1:8080", "", "http://127.0.0.1:8080@evil.example/", false},
      {"127.0.0.1:8080", "", "about:blank", false},
      {"", "http://", "", false},
      {"", "http://127.0.0.1:8080", "", false},
  };
  for (const auto& [host, origin, referer, own] : cases) {
    EXPECT_EQ(IsFromOwnSite(Request({{"Host", host}, {"Origin", origin}, {"Referer", referer}})), own)
        << host << " " << origin << " " << referer;
  }
}

// A proxy in front may send its own address as the Host; the browser's word, or the Host that the proxy received,
// still names the site. Another port of the same name is another site.
TEST(Origin, BehindAProxyTheBrowsersOwnWordOrTheForwardedHostDecides) {
  const struct {
    std::string_view fetchSite, origin, forwardedHost;
    bool own;
  } cases[] = {
      {"same-origin", "http://judge.school.ru", "", true},
      {"none", "", "", true},
      {"same-origin", "http://evil.example", "", true},  // the browser knows better than the Origin
      {"same-site", "http://judge.school.ru:8081", "", false},
      {"cross-site", "http://judge.school.ru", "judge.school.ru", false},
      {"cross-site", "", "", false},
      {"Same-Origin", "", "", false},
      {"", "http://judge.school.ru", "judge.school.ru", true},
      {"", "https://judge.school.ru", "judge.school.ru:443", true},
      {"", "http://judge.school.ru", "judge.school.ru, 10.0.0.9", true},
      {"", "http://10.0.0.9", " judge.school.ru ,10.0.0.9", true},
      {"", "http://judge.school.ru", "", false},
      {"", "http://evil.example", "judge.school.ru", false},
      {"", "http://judge.school.ru:8081", "judge.school.ru", false},
      {"", "http://judge.school.ru", ",", false},
      {"", "", "judge.school.ru", true},
  };
  for (const auto& [fetchSite, origin, forwardedHost, own] : cases) {
    const auto request = Request({{"Host", "127.0.0.1:8080"},
                                  {"Sec-Fetch-Site", fetchSite},
                                  {"Origin", origin},
                                  {"X-Forwarded-Host", forwardedHost}});
    EXPECT_EQ(IsFromOwnSite(request), own) << fetchSite << " " << origin << " " << forwardedHost;
  }
}

TEST(Origin, DescribesTheSenderOnOneLine) {
  EXPECT_EQ(DescribeSender(Request({{"Host", "127.0.0.1:8080"}, {"Origin", "http://evil.example"}})),
            "Sec-Fetch-Site=(none) Host=127.0.0.1:8080 X-Forwarded-Host=(none) Origin=http://evil.example "
            "Referer=(none)");
}

}  // namespace
}  // namespace velmarion
