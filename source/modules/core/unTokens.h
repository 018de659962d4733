// Secrets that nobody can guess, drawn from the kernel's random source. Any thread may call these.
#pragma once

#include <string>
#include <string_view>

#include "modules/core/unSiteKey.h"

namespace velmarion {

// 2 to 16 hexadecimal digits, for a user's session and anchor.
std::string MakeSessionToken();
// A user's anchor, 16 hexadecimal digits: 8 drawn at random and 8 of their signature for the user, by which the site
// knows an anchor that it gave the user in an earlier session from one that somebody made up. Without the site's key,
// a session token, which passes for no earlier anchor.
std::string MakeAnchor(int userId, TSiteKey& key = SiteKey());
// Whether the site gave this anchor to the user, now or before.
bool IsAnchorOf(int userId, std::string_view anchor, TSiteKey& key = SiteKey());
// The four digits of a sign-up picture, each from 2 to 9.
std::string MakeNumberCode();

}  // namespace velmarion
