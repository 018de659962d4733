#pragma once

#include <span>

#include "modules/web/http/unRequest.h"
#include "modules/web/producers/unProducerClassObject.h"

namespace velmarion {

// Every page of the site, in the order in which they are asked. Any thread may call it.
std::span<const TProducerClassObject> PageTable();

// Whether the page that will answer the request, whose body has not been read, reads a form from its body.
bool TakesForm(const TIdHTTPRequestInfoFromApache& request);

}  // namespace velmarion
