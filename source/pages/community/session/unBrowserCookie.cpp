/*
 * Makes and checks cookie values of the form NAME.SIGNATURE, where the name is random.
 * MakeBrowserCookie and BrowserNameIn share Signature, so a change to the signed text makes the
 * cookies already given out fail.
 */
#include "pages/community/session/unBrowserCookie.h"

#include <fmt/format.h>

#include "modules/core/text/unNumbers.h"
#include "modules/core/unSiteKey.h"
#include "platform/unCrypt.h"
#include "platform/unRandom.h"

namespace velmarion {
namespace {

// In bytes: as hexadecimal text the name takes 16 digits.
constexpr size_t NameSize = 8;
constexpr size_t SignatureDigits = 32;

std::optional<std::string> Signature(int userId, std::string_view name) {
  // The user's id is part of the signed text, as in "1a NAME" for user 26, which ties the cookie
  // to one account.
  return SiteKey().Sign("browser", fmt::format("{:x} {}", userId, name), SignatureDigits);
}

}  // namespace

std::string BrowserCookieName(int userId) { return fmt::format("velmarionbrowser{:x}", userId); }

std::optional<std::string> MakeBrowserCookie(int userId) {
  const std::string name = BytesToHexText(RandomBytes(NameSize));
  const std::optional<std::string> signature = Signature(userId, name);
  if (!signature) return std::nullopt;
  return name + "." + *signature;
}

std::optional<std::string> BrowserNameIn(int userId, std::string_view cookie) {
  const size_t dot = cookie.find('.');
  // The dot must stand at index 16. A cookie without a dot gives npos and is refused here too.
  if (dot != 2 * NameSize) return std::nullopt;
  const std::string_view name = cookie.substr(0, dot);
  const std::optional<std::string> signature = Signature(userId, name);
  if (!signature || !SameSecret(*signature, cookie.substr(dot + 1))) return std::nullopt;
  return std::string(name);
}

}  // namespace velmarion
