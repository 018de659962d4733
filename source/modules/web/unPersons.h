// Who asks, as far as his share of the server is concerned: the turns at the pages and the database's round. A
// signed-in user is a person of his own wherever he is, and so is each machine for those who are not signed in, whom
// nothing else tells apart: a class behind one address then shares only its guests' share. A user is known only by a
// session that the pages have found in the database, so a cookie that is made up or old stays its address's. Any
// thread may call these.
#pragma once

#include <string>
#include <string_view>

#include "modules/web/http/unRequest.h"

namespace velmarion {

// Whether the cookie of that name holds a value; browsers write "deleted" or "-" in one they mean to clear.
bool IsHeld(const TCookie& cookie, std::string_view name);

// Of a request whose head is filled in: the person's name, "user " and the user's id, or the machine of the client's
// address (platform/unAddress.h).
std::string PersonOf(const TIdHTTPRequestInfoFromApache& request);

// What the database holds of a user's session, as a page has just read or written it. A banned user is no person of
// his own.
void NoteSession(int user, std::string_view session, bool banned);

}  // namespace velmarion
