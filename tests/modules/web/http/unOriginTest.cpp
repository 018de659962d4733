#include <gtest/gtest.h>

#include "modules/web/http/unOrigin.h"

namespace velmarion {
namespace {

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
    TIdHTTPRequestInfoFromApache request;
    for (const auto& [name, value] : {std::pair{"Host", host}, {"Origin", origin}, {"Referer", referer}}) {
      if (!value.empty()) request.RawHeaders.push_back({name, std::string(value)});
    }
    EXPECT_EQ(IsFromOwnSite(request), own) << host << " " << origin << " " << referer;
  }
}

}  // namespace
}  // namespace velmarion
