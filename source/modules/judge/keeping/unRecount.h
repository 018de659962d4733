// What one user's submissions on one problem add up to. The watch's Attempts are in the order of their making.
#pragma once

#include "modules/core/unData.h"

namespace velmarion {

struct TWatchCounts {
  int Attempts = 0;
  int Accepts = 0;  // 0 or 1
  int Rejects = 0;  // before the first accepted submission
};

TWatchCounts CountAttempts(const TProblemWatch& watch);

// Sets the watch's scoreboard cell from the submissions made strictly between the two moments.
void ScoreAttempts(TProblemWatch& watch, TDateTime after, TDateTime before);

// Whether the contest keeps things from participants: while it runs, and for as long as its scoreboard stays frozen.
bool DemandsSilence(const TContest& contest, TDateTime now);

}  // namespace velmarion
