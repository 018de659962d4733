// A session is a token that both the user's row and the browser's cookie hold. An account has one at a time.
#pragma once

#include "modules/web/producers/unProducer.h"

namespace velmarion {

// Gives the user tokens that no browser holds yet; the caller stores them.
void RenewTokens(TUser& user);
// Stores new tokens with the visitor's address, which ends the user's present session.
[[nodiscard]] bool RenewSession(TProducer& page, TUser& user);

void SetUserIdCookie(TProducer& page, const TUser& user);
// Hands the browser the user's session and sends it to the home page.
void EnterSite(TProducer& page, const TUser& user);

}  // namespace velmarion
