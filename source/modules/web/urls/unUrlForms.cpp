/*
 * Appends parameters to links meant for HTML, where "&" is written "&amp;". Values go in as given,
 * and With must come before Query, since it does not look for a "?".
 */
#include "modules/web/urls/unUrlForms.h"

#include "modules/core/text/unNumbers.h"

namespace velmarion {

std::string_view LanguagePrefix(TLanguage language) { return ChooseText("/ru", "/en", language); }

TUrl& TUrl::With(std::string_view name, std::string_view value) {
  Text.append("-").append(name).append("-").append(value);
  return *this;
}

TUrl& TUrl::With(std::string_view name, int value) { return With(name, IntToHexText(value)); }

TUrl& TUrl::Query(std::string_view name, std::string_view value) {
  // The exchange returns the old flag, so only the first call writes "?".
  Text.append(std::exchange(HasQuery, true) ? "&amp;" : "?").append(name).append("=").append(value);
  return *this;
}

TUrl& TUrl::Query(std::string_view name, int value) { return Query(name, IntToHexText(value)); }

std::string WithAnchor(std::string url, const TUser& actor) {
  if (actor.FANCHOR.empty()) return url;
  // A finished link has no HasQuery, so its text is searched instead.
  url.append(url.find('?') == std::string::npos ? "?" : "&amp;").append(AnchorParam).append("=").append(actor.FANCHOR);
  return url;
}

}  // namespace velmarion
