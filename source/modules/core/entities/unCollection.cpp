/*
 * Places a moment within a contest; the phase tests run from the earliest boundary to the latest,
 * each relying on those before it.
 */
#include "modules/core/entities/unCollection.h"

namespace velmarion {

TContestPhase TContest::GetPhase(TDateTime time) const {
  if (time < FSTARTED) return TContestPhase::NotStarted;
  if (time < FFREEZED) return TContestPhase::Running;
  return time < FFINISHED ? TContestPhase::Frozen : TContestPhase::Finished;
}

int64_t TContest::GetElapsedMinutes(TDateTime time) const { return (time - FSTARTED) / std::chrono::minutes(1); }

}  // namespace velmarion
