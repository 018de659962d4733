// What one person may hold of the server: his share of the pages in progress (modules/web/unPageTurns.h). The site is
// served only through its front, which reads slow heads and bodies, keeps idle connections, and takes answers at once
// however slowly its clients read them; so a thread here only ever waits for the database or, briefly, for a turn.
#pragma once

#include <string>

#include "modules/web/http/unRequest.h"
#include "modules/web/unPageTurns.h"

struct request_rec;

namespace velmarion {

// Called when the module registers its hooks.
void RegisterClientHooks();

// Whether the request, whose body has not been read yet, may go to its page now or after a short wait.
bool TakeTurn(TPageTurn& turn, const TIdHTTPRequestInfoFromApache& request, std::string person);
// The answer to a request that has no turn: the person is told to come back soon.
int TurnAway(request_rec& record);

}  // namespace velmarion
