// What a watched program may call: the code of each function, and the check that settles the conditional ones.
// Nothing here keeps state, so any thread may call it. The policy only decides verdicts; confinement protects the
// server.
#pragma once

#include <string>
#include <string_view>

#include "modules/core/unSyntax.h"
#include "modules/judge/policy/unProgramFolders.h"
#include "modules/judge/policy/unWatchedCall.h"

namespace velmarion {

enum class TPolicyCode { NotWatched, Allowed, Conditional, Forbidden };

// The configuration's StrictSV chooses.
enum class TPolicyMode { Lenient, Strict };

// Names match exactly, case included; a function that no table lists is not watched.
TPolicyCode ApiPolicy(TRuntimeClass runtime, TPolicyMode mode, std::string_view moduleName,
                      std::string_view functionName);

struct [[nodiscard]] TCheckResult {
  TPolicyCode Code = TPolicyCode::Allowed;  // or Forbidden
  // When not empty, a line for the report, to follow the runner's class name and ": ".
  std::string Complaint;
};

// Settles a call whose code is Conditional. An allowed call must go on with the arguments as they are left in `call`.
TCheckResult CheckApiArguments(TRuntimeClass runtime, TWatchedCall& call,
                               const TProgramFolders& folders = SandboxFolders());

}  // namespace velmarion
