/*
 * Composes the headers of a response that carries one cookie and checks the text of its Set-Cookie
 * header.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "modules/web/http/unResponse.h"

namespace velmarion {
namespace {

TEST(Response, SendsACookieWithItsExpiryInGreenwichAndATwoDigitDay) {
  // POSIX counts TZ offsets westward, so MSK-3 is three hours ahead of Greenwich and 14:03:09 must
  // come out as 11:03:09.
  setenv("TZ", "MSK-3", 1);
  tzset();
  TIdHTTPResponseInfoFromApache response;
  response.Cookies.push_back({{"velmarionuid", "2"}, TDateTime::FromCalendar({2027, 1, 5, 14, 3, 9})});
  const std::vector<THeader> headers = response.ComposeHeaders();
  const auto cookie = std::ranges::find(headers, "Set-Cookie", &THeader::Name);
  ASSERT_NE(cookie, headers.end());
  EXPECT_THAT(cookie->Value, testing::HasSubstr("velmarionuid=2; path=/; expires=Tue, 05-Jan-2027 11:03:09 GMT"));
}

}  // namespace
}  // namespace velmarion
