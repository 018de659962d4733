/*
 * Ranks a contest in one pass over its users and problems. RankContest prepares each cell of the
 * snapshot, Count adds it to the totals kept in the user and problem records, and AssignRanks then
 * sorts the rows and numbers them. The rows point to those records and cells, so the packs must
 * outlive the result.
 */
#include "pages/contest/scoreboard/unStandings.h"

#include <algorithm>
#include <utility>

#include "modules/core/text/unDates.h"

namespace velmarion {
namespace {

constexpr std::chrono::minutes RejectionPenalty{20};

// More than anybody can earn; it keeps the sums of a damaged snapshot in range.
constexpr int MostRejects = 100000;

// Null for a cell that shows nothing.
const TProblemWatch* PrepareCell(TProblemWatch* cell) {
  if (cell == nullptr || !cell->Loaded) return nullptr;
  // A negative count becomes 0, so an unsolved cell that has one is treated as empty.
  cell->ScoreRejects = std::clamp(cell->ScoreRejects, 0, MostRejects);
  cell->ScoreAcceptTime = cell->ScoreAcceptTime.StartOfMinute();
  cell->ScoreRejectTime = cell->ScoreRejectTime.StartOfMinute();
  return cell->ScoreAccepted > 0 || cell->ScoreRejects > 0 ? cell : nullptr;
}

// Rejections count for the problem at once, but for the user only after an accept. An accept 75
// minutes in, after 2 rejections, adds 75 + 2 * 20 = 115 minutes.
void Count(const TContest& contest, const TProblemWatch& cell, TProblem& problem, TUser& user, TStandings& standings) {
  user.ScoreActive = true;
  problem.ScoreRejects += cell.ScoreRejects;
  if (cell.ScoreAccepted <= 0) return;

  ++problem.ScoreAccepts;
  ++user.ScoreAccepts;
  user.ScoreRejects += cell.ScoreRejects;
  user.ScorePenalty += ContestTime(contest, cell.ScoreAcceptTime) + cell.ScoreRejects * RejectionPenalty;

  auto& fresh = standings.FreshAccept;
  if (fresh.Cell == nullptr || cell.ScoreAcceptTime > fresh.Cell->ScoreAcceptTime) fresh = {&cell, &problem, &user};
}

void AssignRanks(std::vector<TStandingsRow>& rows) {
  const auto result = [](const TStandingsRow& row) {
    return std::pair(row.User->ScoreAccepts, DateTimeToMinutes(row.User->ScorePenalty));
  };
  std::sort(rows.begin(), rows.end(), [](const auto& left, const auto& right) {
    return std::is_lt(CompareUsersByScore(*left.User, *right.User));
  });
  // Only neighbours are compared, hence the sort first. Results (3, 120), (3, 120), (2, 90) get
  // the ranks 1, 1, 2.
  int rank = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i == 0 || result(rows[i]) != result(rows[i - 1])) ++rank;
    rows[i].Rank = rank;
  }
}

}  // namespace

TStandings RankContest(const TContest& contest, const TUsersPack& users, TProblemWatchesPack& snapshot) {
  snapshot.SortByPIDAID();
  TStandings standings;
  for (TUser& user : users) {
    if (user.IsAdmin()) continue;
    ++standings.ParticipantCount;
    TStandingsRow row{&user};
    for (TProblem& problem : *contest.Problems) {
      // Nulls are stored too, so that a cell's index in the row matches its problem's index in the
      // contest.
      const TProblemWatch* cell = row.Cells.emplace_back(PrepareCell(snapshot.FindByPIDAID(problem.FID, user.FID)));
      if (cell != nullptr) Count(contest, *cell, problem, user, standings);
    }
    if (user.ScoreActive) standings.Rows.push_back(std::move(row));
  }
  AssignRanks(standings.Rows);
  return standings;
}

TTimeSpan ContestTime(const TContest& contest, TDateTime time) {
  // With a start at 10:00:30, an accept at 10:00:45 is cut to 10:00:00; the difference of -30
  // seconds is raised to zero.
  return std::max(time - contest.FSTARTED, TTimeSpan::zero());
}

// A finished contest stays frozen for as long as FWARMFINISH is 0.
bool IsScoreboardFrozen(const TContest& contest, TDateTime now) {
  const TContestPhase phase = contest.GetPhase(now);
  return phase == TContestPhase::Frozen || (phase == TContestPhase::Finished && contest.FWARMFINISH == 0);
}

}  // namespace velmarion
