#pragma once

#include <span>

#include "modules/web/producers/unProducerClassObject.h"

namespace velmarion {

// Every page of the site, in the order in which they are asked. Any thread may call it.
std::span<const TProducerClassObject> PageTable();

}  // namespace velmarion
