/*
 * Turns the raw text of one request into decoded parameters and cookies. Parse sends the form body
 * and then the query through one splitter, and the "Cookie" header through the same splitter with
 * other separators. The splitter cuts views off the front of the text, so characters are copied
 * only when a piece is decoded or stored.
 */
#include "modules/web/http/unRequest.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/unCodePage.h"

namespace velmarion {
namespace {

constexpr std::string_view FormContentType = "application/x-www-form-urlencoded";

// Takes the text before the first `separator`, and the separator, off `text`.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  // Without a separator, taken.size() + 1 is one past the end, and remove_prefix must not go
  // beyond the size.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

// The byte that a leading "%XX" stands for.
std::optional<char> EscapedByte(std::string_view text) {
  if (text.size() < 3 || text[0] != '%') return std::nullopt;
  unsigned char byte = 0;
  // Both digits must be read: "%41" gives "A", while "%4G" stops one character early and gives
  // nothing.
  if (std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) return std::nullopt;
  return static_cast<char>(byte);
}

// Splitting comes before decoding, so a "%26" inside a value does not end it. "a&&b" adds an empty
// string between the two.
void AddParams(TStringList& params, std::string_view encoded) {
  while (!encoded.empty()) params.Add(UrlDecode(TakeUntil(encoded, '&')));
}

}  // namespace

void AddCookies(std::vector<TCookie>& cookies, std::string_view header) {
  while (!header.empty()) {
    std::string_view cookie = TakeUntil(header, ';');
    // For a piece of blanks alone the search gives npos, which the minimum turns into the whole
    // length.
    cookie.remove_prefix(std::min(cookie.find_first_not_of(' '), cookie.size()));
    if (cookie.empty()) continue;
    // Only the first "=" divides: "a=b=c" has the value "b=c", and a piece without "=" has an
    // empty one.
    const std::string_view name = TakeUntil(cookie, '=');
    cookies.push_back({std::string(name), std::string(cookie)});
  }
}

void TIdHTTPRequestInfoFromApache::Parse() {
  if (SameText(Header("Content-Type"), FormContentType)) AddParams(Params, FormParams);
  AddParams(Params, QueryParams);
  AddCookies(Cookies, Header("Cookie"));
}

std::string_view TIdHTTPRequestInfoFromApache::Header(std::string_view name) const {
  for (const THeader& header : RawHeaders) {
    // The first match wins. The view points into RawHeaders and holds only while that entry is
    // unchanged.
    if (SameText(header.Name, name)) return header.Value;
  }
  return {};
}

std::string UrlDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  while (!text.empty()) {
    const std::optional<char> escaped = EscapedByte(text);
    decoded += escaped.value_or(text.front() == '+' ? ' ' : text.front());
    // A whole escape is skipped at once, so the "+" out of "%2B" is not read again as a blank.
    text.remove_prefix(escaped ? 3 : 1);
  }
  return decoded;
}

}  // namespace velmarion
