// How a machine takes a submission or a checker for itself.
#pragma once

#include "modules/judge/judging/unWorkbench.h"
#include "modules/judge/unBackgroundTask.h"

namespace velmarion {

// Waiting for anybody, or for a compiler that this machine has, or claimed by this machine before it was stopped.
bool IsEligible(const TJudgedSource& row);
void MarkAsClaimed(TJudgedSource& row);
bool HoldsClaim(const TJudgedSource& row);

// What a failed read makes of the judging: an error, unless the database has merely gone away or its disk is full.
TOutcome OutcomeOfFailure(const TBackgroundTask& task);

}  // namespace velmarion
