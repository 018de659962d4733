// What start-up builds for the pages. Written before the first request of the process and only read afterwards.
#pragma once

#include <memory>

#include "modules/database/unEngine.h"

namespace velmarion {

// Until it is set, no page is served.
extern bool ConfigProcessed;
// Empty when start-up failed.
extern std::unique_ptr<TEngine> Engine;

}  // namespace velmarion
