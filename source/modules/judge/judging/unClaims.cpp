/*
 * Tells from a row's verdict and machine name whether this machine may judge it; the claim lies in
 * the row, so it outlasts a restart.
 */
#include "modules/judge/judging/unClaims.h"

#include "modules/core/unConfiguration.h"
#include "modules/database/unEngine.h"

namespace velmarion {

bool IsEligible(const TJudgedSource& row) {
  return row.FVERDICT == VWaiting || (row.FVERDICT == VWaitingC && IsUsable(row.GetCompiler())) || HoldsClaim(row);
}

void MarkAsClaimed(TJudgedSource& row) {
  row.FVERDICT = VChecking;
  row.FMACHINE = Configuration.Machine;
}

bool HoldsClaim(const TJudgedSource& row) {
  return row.Loaded && row.FVERDICT == VChecking && row.FMACHINE == Configuration.Machine;
}

TOutcome OutcomeOfFailure(const TBackgroundTask& task) {
  // Without an outcome the row goes back to waiting, while VInternalError would be stored as its
  // final verdict.
  const bool passing = IsLostConnection(task.LastFailure) || task.LastFailure == TStatus::ISC_IO_ERROR;
  return passing ? std::nullopt : TOutcome(VInternalError);
}

}  // namespace velmarion
