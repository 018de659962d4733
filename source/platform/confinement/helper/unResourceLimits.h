#pragma once

#include "platform/confinement/unRunMessages.h"

namespace velmarion {

// Sets the kernel's own limits, a priority below the server's and the processors, for the calling process and all that
// it starts. They stand behind the supervisor's measurements, which look only every few milliseconds.
void ApplyResourceLimits(const TRunLimits& limits);

}  // namespace velmarion
