#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "modules/core/text/unDates.h"
#include "modules/core/unRecycleMemoryStream.h"
#include "pages/contest/scoreboard/unStandings.h"

namespace velmarion {
namespace {

using namespace std::chrono_literals;

const TDateTime Start = TDateTime::FromCalendar({2026, 3, 1, 10});

struct TResult {
  int Solved = 0;
  int Minutes = 0;
};

bool IsBetter(TResult left, TResult right) {
  return left.Solved != right.Solved ? left.Solved > right.Solved : left.Minutes < right.Minutes;
}

// Few values, so that ties are common, and seconds at both ends of a minute.
class TRandomContest {
 public:
  explicit TRandomContest(unsigned seed) : Random(seed) {
    Contest.FSTARTED = Start;
    for (int id = 1; id <= 3; ++id) Contest.Problems->AddNew().FID = id;
    TProblemWatchesPack cells(Recycle);
    for (int id = 12; id >= 1; --id) {
      TUser& user = Users.AddNew();
      user.FID = id;
      user.Loaded = true;
      if (Draw(8) == 0) user.FKIND = TUserKind::Administrator;
      // Problem 4 has left the contest.
      for (int problemId = 1; problemId <= 4; ++problemId) {
        if (Draw(3) != 0) FillCell(cells.AddNew(), user, problemId);
      }
    }
    TRecycleMemoryStream stored(Recycle);
    stored.WritePack(cells);
    stored.ReadPack(Snapshot);
  }

  TRecycle Recycle;
  TContest Contest{Recycle};
  TUsersPack Users{Recycle};
  TProblemWatchesPack Snapshot{Recycle};
  std::map<int, TResult> Expected;  // by user, for those who have a row
  std::map<int, int> Solvers;       // by problem

 private:
  int Draw(int bound) { return std::uniform_int_distribution(0, bound - 1)(Random); }

  void FillCell(TProblemWatch& cell, const TUser& user, int problemId) {
    const int minute = 20 * Draw(3) + Draw(2);
    cell.Loaded = true;
    cell.FPROBLEMID = problemId;
    cell.FAUTHORID = user.FID;
    cell.ScoreAccepted = Draw(2);
    cell.ScoreRejects = Draw(3);
    cell.ScoreAcceptTime = Start + std::chrono::minutes(minute) + Draw(2) * 59s;
    if (user.IsAdmin() || problemId == 4 || cell.ScoreAccepted + cell.ScoreRejects == 0) return;

    TResult& result = Expected[user.FID];
    result.Solved += cell.ScoreAccepted;
    result.Minutes += cell.ScoreAccepted * (minute + 20 * cell.ScoreRejects);
    Solvers[problemId] += cell.ScoreAccepted;
  }

  std::mt19937 Random;
};

TEST(Standings, AgreeWithAPlainModel) {
  for (unsigned seed = 0; seed < 300; ++seed) {
    SCOPED_TRACE(seed);
    TRandomContest random(seed);
    const TStandings standings = RankContest(random.Contest, random.Users, random.Snapshot);
    ASSERT_EQ(standings.Rows.size(), random.Expected.size());

    std::pair previous(0, 0);
    for (const TStandingsRow& row : standings.Rows) {
      const TResult own = random.Expected.at(row.User->FID);
      std::set<std::pair<int, int>> better;
      for (const auto& [id, other] : random.Expected) {
        if (IsBetter(other, own)) better.insert({other.Solved, other.Minutes});
      }
      ASSERT_EQ(row.Rank, better.size() + 1);
      ASSERT_EQ(row.User->ScoreAccepts, own.Solved);
      ASSERT_EQ(DateTimeToMinutes(row.User->ScorePenalty), own.Minutes);
      ASSERT_LT(std::exchange(previous, {row.Rank, row.User->FID}), std::pair(row.Rank, row.User->FID));
    }
    for (const TProblem& problem : *random.Contest.Problems)
      ASSERT_EQ(problem.ScoreAccepts, random.Solvers[problem.FID]);
  }
}

TEST(Standings, AnAcceptInTheFirstMinuteEarnsNoNegativePenalty) {
  TRecycle recycle;
  TContest contest(recycle);
  contest.FSTARTED = Start + 40s;
  EXPECT_EQ(ContestTime(contest, (Start + 50s).StartOfMinute()), 0s);
}

TEST(Standings, StayFrozenAfterAColdFinish) {
  TRecycle recycle;
  TContest contest(recycle);
  contest.FSTARTED = Start;
  contest.FFREEZED = Start + 4h;
  contest.FFINISHED = Start + 5h;
  EXPECT_FALSE(IsScoreboardFrozen(contest, contest.FFREEZED - 1ms));
  EXPECT_TRUE(IsScoreboardFrozen(contest, contest.FFINISHED));
  contest.FWARMFINISH = 1;
  EXPECT_TRUE(IsScoreboardFrozen(contest, contest.FFREEZED));
  EXPECT_FALSE(IsScoreboardFrozen(contest, contest.FFINISHED));
}

}  // namespace
}  // namespace velmarion
