/*
 * Turns the path of a request into a language, a page path and parameters, in that order, changing
 * the request in place. The prefix goes first, so that the later steps and the tests of
 * unPagePaths.h see paths that start at the page. When no language is found, the path as it was
 * received is encoded again for a redirect.
 */
#include "modules/web/urls/unRequestUrl.h"

#include <fmt/core.h>

#include <algorithm>

#include "modules/core/text/unDates.h"
#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unText.h"
#include "modules/web/urls/unPagePaths.h"
#include "modules/web/urls/unUrlForms.h"

namespace velmarion {
namespace {

constexpr TLanguage Languages[] = {TLanguage::Russian, TLanguage::English};

TLanguage TakeLanguagePrefix(std::string& path) {
  for (const TLanguage language : Languages) {
    const std::string_view prefix = LanguagePrefix(language);
    // The slash must follow, or "/rules" would lose its "/ru". For a path that is just "/ru" the
    // index reads the string's terminating null, which is allowed.
    if (path.starts_with(prefix) && path[prefix.size()] == '/') {
      path.erase(0, prefix.size());
      return language;
    }
  }
  return TLanguage::None;
}

// "cid-1a-sh-2" gives cid=1a and sh=2; a last name without a value stays a bare line.
void AddPathParams(TIdHTTPRequestInfoFromApache& request, std::string_view text) {
  while (!text.empty()) {
    const size_t dash = text.find('-');
    // The second dash ends the pair, so "a--b" gives an empty a and a bare "b".
    const size_t end = dash == std::string_view::npos ? dash : text.find('-', dash + 1);
    std::string pair(text.substr(0, end));
    if (dash != std::string_view::npos) pair[dash] = '=';
    request.Params.Add(UrlDecode(pair));
    // The last pair has no dash after it to skip, hence the minimum.
    text.remove_prefix(std::min(pair.size() + 1, text.size()));
  }
}

// The parameters stand between the first dash and the extension. Names of downloads keep their dashes.
void TakePathParams(TIdHTTPRequestInfoFromApache& request) {
  std::string& path = request.Document;
  const size_t dash = path.find('-');
  // Without a dot the parameters run to the end. The last dot counts even inside a value:
  // "/x-n-1.5" gives n=1 and "/x.5".
  const size_t end = std::min(path.rfind('.'), path.size());
  if (dash > end || path.starts_with(IsDistroPath.Path)) return;
  // The view points into the path, so it must be used before the erase.
  AddPathParams(request, std::string_view(path).substr(dash + 1, end - dash - 1));
  path.erase(dash, end - dash);
}

// Percent-encodes all but letters, digits, "-", "_" and the given signs.
std::string EncodeExcept(std::string_view signs, std::string_view text) {
  std::string encoded;
  for (const char& letter : text) {
    const std::string_view one(&letter, 1);
    encoded += signs.find(letter) == std::string_view::npos ? PercentEncode(one) : one;
  }
  return encoded;
}

// The path arrives decoded and the query does not, so only the query may keep its "%".
std::string InDefaultLanguage(std::string_view path, std::string_view query) {
  return fmt::format("{}{}{}{}", LanguagePrefix(GetDefaultLanguage()), EncodeExcept("/.+", path),
                     TextIf(!query.empty(), "?"), EncodeExcept("/.+%&=", query));
}

}  // namespace

TLanguage ParseRequestUrl(TIdHTTPRequestInfoFromApache& request, TIdHTTPResponseInfoFromApache& response) {
  // Copied before the steps below cut the path, as the redirect must keep the prefixless path with
  // its parameters.
  const std::string received = request.Document;
  TLanguage language = TakeLanguagePrefix(request.Document);
  TakePathParams(request);

  // A valid "lang" wins over the prefix, and it is all that a TSignUrl link has. A missing,
  // malformed or unknown number leaves the prefix's language.
  const auto asked = static_cast<TLanguage>(HexToIntDef(request.Params.Value("lang"), 0));
  if (std::ranges::count(Languages, asked) > 0) language = asked;

  if (language == TLanguage::None) response.Redirect(InDefaultLanguage(received, request.QueryParams));
  return language;
}

void SetPidFromReferer(TIdHTTPRequestInfoFromApache& request) {
  constexpr std::string_view Marker = "-pid-";
  std::string_view referer = request.Header("Referer");
  const size_t marker = referer.find(Marker);
  if (marker == std::string_view::npos) return;
  referer.remove_prefix(marker + Marker.size());
  // "/en/problem-pid-1a?ps=2" gives "1a". If no such digit follows the marker, pid is set to an
  // empty text.
  request.Params.SetValue("pid", referer.substr(0, referer.find_first_not_of("0123456789abcdef")));
}

}  // namespace velmarion
