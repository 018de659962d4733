// The ranking of a contest, worked out from one of its snapshots.
#pragma once

#include <vector>

#include "modules/core/unData.h"

namespace velmarion {

struct TStandingsRow {
  const TUser* User = nullptr;
  // Shared by those with as many solved problems and the same penalty in whole minutes; the next rank follows on.
  int Rank = 0;
  // One per problem of the contest; null where the user has neither solved it nor been rejected.
  std::vector<const TProblemWatch*> Cells;
};

// Points into the packs that it was made from.
struct TStandings {
  int ParticipantCount = 0;
  // Only of those who have a cell, the best first.
  std::vector<TStandingsRow> Rows;

  struct {
    const TProblemWatch* Cell = nullptr;
    const TProblem* Problem = nullptr;
    const TUser* User = nullptr;
  } FreshAccept;
};

// Also fills the Score fields of `users` and of the contest's Problems, which must be zero, and cuts the snapshot's
// times to whole minutes. Administrators are left out. Of accepts in one minute, the first in `users` is the fresh one.
TStandings RankContest(const TContest& contest, const TUsersPack& users, TProblemWatchesPack& snapshot);

// How long after the start a cell's time lies. Cutting it to the minute cannot take it before the start.
TTimeSpan ContestTime(const TContest& contest, TDateTime time);

// Whether the public sees the standings as they were at the freeze.
bool IsScoreboardFrozen(const TContest& contest, TDateTime now);

}  // namespace velmarion
