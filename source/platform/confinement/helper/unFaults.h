// Signals as the faults that they stand for.
#pragma once

#include <sys/types.h>

#include "platform/confinement/unRunMessages.h"

namespace velmarion {

// The fault behind the signal that a stopped thread is about to take; TFault::OtherSignal when there is none.
TFault FaultOfPendingSignal(pid_t thread);

}  // namespace velmarion
