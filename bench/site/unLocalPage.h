#pragma once

#include <string>

#include "modules/web/producers/unProducerClassObject.h"
#include "site/unContestDatabase.h"

namespace velmarion {

// The page's answer, made in this process without Apache, on the main thread. Throws when there is none, or when a
// visit with cookies finds itself signed out.
std::string ServeLocally(TEngine& engine, const TProducerClassObject& page, const TVisit& visit);

}  // namespace velmarion
