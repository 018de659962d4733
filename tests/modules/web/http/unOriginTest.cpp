#include <gmock/gmock.h>

#include <initializer_list>
#include <utility>

#include "modules/web/http/unOrigin.h"
#include "modules/web/producers/unProducer.h"
#include "support/unServedPages.h"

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

// Would store the form that it is sent.
class TStoringPR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsAboutPath;

 private:
  void Serve() override { Write("stored"); }
};

class OriginOfAForm : public TServedPagesTest {
 protected:
  static TIdHTTPResponseInfoFromApache Post(
      std::initializer_list<std::pair<std::string_view, std::string_view>> headers) {
    auto request = Request(headers);
    request.Command = "POST";
    request.Document = "/en/about";
    request.RemoteIP = "10.0.0.5";
    request.Params.Add("uname", "Mallory");
    return Serve({&PageClass<TStoringPR>, 1}, request);
  }
};

// The log says what the request said of where it came from, so that a forgery is told from a proxy in front that
// passes on too little.
TEST_F(OriginOfAForm, RefusedIsNotServedAndTheLogSaysWhereItCameFrom) {
  const struct {
    std::string_view fetchSite, host, forwardedHost, origin, line;
  } cases[] = {
      {"cross-site", "127.0.0.1:8080", "", "http://evil.example",
       "Sec-Fetch-Site=cross-site Host=127.0.0.1:8080 X-Forwarded-Host=(none) Origin=http://evil.example "
       "Referer=(none)"},
      {"", "10.0.0.9:8080", "", "http://judge.school.ru",
       "Sec-Fetch-Site=(none) Host=10.0.0.9:8080 X-Forwarded-Host=(none) Origin=http://judge.school.ru Referer=(none)"},
  };
  for (const auto& [fetchSite, host, forwardedHost, origin, line] : cases) {
    const size_t logged = ProduceLog().size();
    const auto response =
        Post({{"Sec-Fetch-Site", fetchSite}, {"Host", host}, {"X-Forwarded-Host", forwardedHost}, {"Origin", origin}});
    EXPECT_EQ(response.Location, "/en/error-err-20b") << origin;
    EXPECT_EQ(response.Content, "") << origin;
    EXPECT_THAT(ProduceLog().substr(logged),
                testing::HasSubstr(
                    fmt::format("ip=10.0.0.5 note=not from this site: {}\r\nPOST /about\r\nuname=Mallory\r\n", line)));
  }

  // The same proxy, once it names the Host that it received.
  const auto own =
      Post({{"Host", "10.0.0.9:8080"}, {"X-Forwarded-Host", "judge.school.ru"}, {"Origin", "http://judge.school.ru"}});
  EXPECT_EQ(own.Content, "stored");
}

}  // namespace
}  // namespace velmarion
