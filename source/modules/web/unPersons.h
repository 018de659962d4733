// Who asks, as far as his share of the server is concerned: the turns at the pages and the database's round. A
// signed-in user is a person of his own wherever he is, and so is each machine for those who are not signed in, whom
// nothing else tells apart: a class behind one address then shares only its guests' share. A user is known only by a
// session that has been found in the database, so a cookie that is made up or old stays its address's. Any thread may
// call these.
#pragma once

#include <string>
#include <string_view>

#include "modules/web/http/unRequest.h"

namespace velmarion {

// Whether the cookie of that name holds a value; browsers write "deleted" or "-" in one they mean to clear.
bool IsHeld(const TCookie& cookie, std::string_view name);

// Reads a user's row and notes his session, for a user whom the pages have not seen yet.
using TSessionReader = void (*)(int user, std::string_view address);

// Of a request whose head is filled in: the person's name, "user " and the user's id, or the machine of the client's
// address (platform/unAddress.h). A session cookie of a user that is not known yet (as after a start) is looked up
// once, with `read`, for the first two such users of a request: no more than the page itself would read.
std::string PersonOf(const TIdHTTPRequestInfoFromApache& request, TSessionReader read);
// From the database, as the client of the address, so that a flood of made-up ids waits in that address's turn.
void ReadSession(int user, std::string_view address);

// What the database holds of a user's session, as a page has just read or written it. A banned user is no person of
// his own.
void NoteSession(int user, std::string_view session, bool banned);

}  // namespace velmarion
