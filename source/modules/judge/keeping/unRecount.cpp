/*
 * Folds attempts into totals, a scoreboard cell and a silence rule; both loops stop at the first
 * accepted attempt, so they depend on the attempts' order.
 */
#include "modules/judge/keeping/unRecount.h"

namespace velmarion {

TWatchCounts CountAttempts(const TProblemWatch& watch) {
  TWatchCounts counts{.Attempts = watch.Attempts->Count()};
  for (const TAttempt& attempt : *watch.Attempts) {
    if (IsRejectVerdict(attempt.FVERDICT)) ++counts.Rejects;
    // Reject, accept, reject gives {3, 1, 1}: Attempts is the full count, and the later reject is
    // left out. A verdict of neither kind counts only in Attempts.
    if (IsAcceptVerdict(attempt.FVERDICT)) return {counts.Attempts, 1, counts.Rejects};
  }
  return counts;
}

// The times are cleared too: a frozen snapshot must hold nothing of what came after the freeze.
void ScoreAttempts(TProblemWatch& watch, TDateTime after, TDateTime before) {
  watch.ScoreAccepted = watch.ScoreRejects = 0;
  watch.ScoreAcceptTime = watch.ScoreRejectTime = {};
  for (const TAttempt& attempt : *watch.Attempts) {
    if (attempt.FCREATED <= after || attempt.FCREATED >= before) continue;
    if (IsRejectVerdict(attempt.FVERDICT)) {
      ++watch.ScoreRejects;
      // Overwritten by each counted reject, so the last one before the acceptance stays.
      watch.ScoreRejectTime = attempt.FCREATED;
    } else if (IsAcceptVerdict(attempt.FVERDICT)) {
      watch.ScoreAccepted = 1;
      watch.ScoreAcceptTime = attempt.FCREATED;
      return;
    }
  }
}

bool DemandsSilence(const TContest& contest, TDateTime now) {
  const TContestPhase phase = contest.GetPhase(now);
  return phase == TContestPhase::Finished ? contest.FWARMFINISH == 0 : phase != TContestPhase::NotStarted;
}

}  // namespace velmarion
