/*
 * Builds requests by hand, parses them and compares the decoded parameters and cookies, order
 * included, with expected lists. The percent decoder is also called directly, with whole, doubled
 * and broken escapes.
 */
#include <gmock/gmock.h>

#include "modules/web/http/unRequest.h"

namespace velmarion {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

std::vector<std::string> ParamsOf(const std::string& contentType, const std::string& body, const std::string& query) {
  TIdHTTPRequestInfoFromApache request{
      .QueryParams = query, .FormParams = body, .RawHeaders = {{"Content-Type", contentType}}};
  request.Parse();
  return {request.Params.begin(), request.Params.end()};
}

TEST(Request, DecodesAFormBodyBeforeTheQuery) {
  EXPECT_THAT(ParamsOf("Application/X-WWW-Form-Urlencoded", "a=1&b=x+y", "c=%41"), ElementsAre("a=1", "b=x y", "c=A"));
  EXPECT_THAT(ParamsOf("multipart/form-data; boundary=x", "a=1", "c=%41"), ElementsAre("c=A"));
  // The query is cut at & before it is decoded, so the %26 in b's value stays data. The empty
  // piece between && is kept, the one after the last & is dropped.
  EXPECT_THAT(ParamsOf("", "", "a&&b=%26=&"), ElementsAre("a", "", "b=&="));
}

TEST(Request, KeepsAPercentSignThatEscapesNothing) {
  // Decoding runs once: %25 gives a percent sign and the 41 after it stays text.
  EXPECT_EQ(UrlDecode("%c4%E0%2B+%2541"), "Да+ %41");
  EXPECT_EQ(UrlDecode("%zz%4g%-1%%41%4"), "%zz%4g%-1%A%4");
}

TEST(Request, SplitsTheCookieHeader) {
  TIdHTTPRequestInfoFromApache request{.RawHeaders = {{"cookie", "a=1; b=x=y;c; "}}};
  request.Parse();
  EXPECT_THAT(request.Cookies, ElementsAre(FieldsAre("a", "1"), FieldsAre("b", "x=y"), FieldsAre("c", "")));
}

}  // namespace
}  // namespace velmarion
