// The process that becomes the program.
#pragma once

#include <sys/types.h>

#include "platform/confinement/helper/unFilter.h"
#include "platform/confinement/helper/unRunFiles.h"
#include "platform/confinement/unRunMessages.h"

namespace velmarion {

// Forks it, already traced by the caller. It either executes the program or exits.
pid_t Launch(const TRunRequest& request, const TStreams& streams, const TFilter& filter);

// Why it exited instead. Throws TSetupError when the fault was the sandbox's.
TStartError ExplainLaunchExit(int exitCode, const TStreams& streams);

}  // namespace velmarion
