#pragma once

#include <string>
#include <string_view>

#include "modules/judge/runners/unDebugger.h"
#include "platform/confinement/unRunMessages.h"

namespace velmarion {

struct TRunOutcome {
  TVerdict Result = VAccept;
  std::string Text;  // for the report, without the runner's name before it; empty when there is nothing to say
};

// The verdict on a run with the runner's present settings, other than one that was stopped, unconfined or forbidden.
TRunOutcome JudgeRun(const TDebugger& runner, TRuntimeClass runtime, const TRunReport& report);

}  // namespace velmarion
