#pragma once

#include "modules/judge/runners/unDebugger.h"
#include "platform/confinement/unRunMessages.h"

namespace velmarion {

// What a run with the runner's present settings, of a program for the run-time, may see and use. Leaves the calls to
// watch to the caller.
TRunRequest MakeRunRequest(const TDebugger& runner, TRuntimeClass runtime);

}  // namespace velmarion
