#include <gmock/gmock.h>

#include <map>
#include <random>

#include "modules/core/unLog.h"
#include "modules/core/unRecycleMemoryStream.h"
#include "modules/judge/unThreadKeeper.h"
#include "platform/unFiles.h"
#include "support/unJudgingInstallation.h"

namespace velmarion {
namespace {

using namespace std::chrono_literals;

using TKey = std::pair<int, int>;  // problem and author

struct TCell {
  int Rejects = 0;
  std::optional<TDateTime> Accepted;
  bool operator==(const TCell&) const = default;
};

class TKeeperTest : public testing::Test, protected TJudgingInstallation {
 protected:
  TKeeperTest() {
    Clock.Time = Start - 2min;
    Contest.FSTARTED = Start;
    Contest.FFREEZED = Start + 20min;
    Contest.FFINISHED = Start + 30min;
    Must(Executor.ContestCreate(Contest));
    for (int i = 0; i < 3; ++i) {
      TProblem& problem = Problems.AddNew();
      problem.FCONTESTID = i < 2 ? Contest.FID : 0;
      Must(Executor.ProblemCreate(problem));
    }
  }

  void Cycle() {
    TBackgroundTask task(TThreadKeeper::ClassName, Database.Engine);
    Keeper.PerformSilence(task);
    Keeper.PerformProblemWatchesOfContest(task);
    TThreadKeeper::PerformProblemWatchesOther(task);
  }

  void SetVerdict(TAttempt& attempt, TVerdict verdict) {
    attempt.FVERDICT = verdict;
    Must(Executor.AttemptProps(attempt));
  }

  // What a scoreboard would show of the snapshot.
  std::map<TKey, TCell> Shown(TStatus (TExecutor::*read)(TContest&, std::string&)) {
    TRecycleMemoryStream stream(Recycle);
    TProblemWatchesPack watches(Recycle);
    Must((Executor.*read)(Contest, stream.Data));
    stream.ReadPack(watches);
    std::map<TKey, TCell> cells;
    for (const TProblemWatch& watch : watches) {
      const TCell cell{watch.ScoreRejects,
                       watch.ScoreAccepted != 0 ? std::optional(watch.ScoreAcceptTime) : std::nullopt};
      if (cell != TCell()) cells[{watch.FPROBLEMID, watch.FAUTHORID}] = cell;
    }
    return cells;
  }

  bool IsSilent() {
    Cycle();
    TDirective silence(Recycle, SILENCE);
    Must(Executor.DirectiveGetByID(silence));
    return silence.IsOn();
  }

  const TDateTime Start = TDateTime::FromCalendar({2026, 3, 1, 10});
  TContest Contest{Recycle};
  TProblemsPack Problems{Recycle};
  TThreadKeeper Keeper{Database.Engine, Clock};
};

// The model: every submission that exists, oldest first, and what a plain walk over them gives.
class THistoryTest : public TKeeperTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr int AdminId = 1;

  int Draw(int bound) { return std::uniform_int_distribution(0, bound - 1)(Random); }

  void HappenSomething() {
    const int event = History.Empty() ? 0 : Draw(10);
    if (event < 4) {
      History.Add(Submit(Problems.Items(Draw(3)).FID, Users[Draw(4)], TSyntaxNumber::Cpp, ""));
      return;
    }
    const int index = Draw(History.Count());
    TAttempt& attempt = History.Items(index);
    if (event < 7) return SetVerdict(attempt, Draw(3) == 0 ? VAccept : static_cast<TVerdict>(Draw(VAccept)));
    attempt.FVERDICT = event == 7 ? VWaiting : VSuspended;
    Must(event == 7   ? Executor.AttemptRejudge(attempt)
         : event == 8 ? Executor.AttemptSuspend(attempt)
                      : Executor.AttemptDelete(attempt));
    if (event == 9) History.Delete(index);
  }

  std::map<TKey, TCell> Cells(const auto& counts) const {
    std::map<TKey, TCell> cells;
    for (const TAttempt& attempt : History) {
      if (!counts(attempt) || attempt.FVERDICT < 5 || attempt.FVERDICT > 12) continue;
      TCell& cell = cells[{attempt.FPROBLEMID, attempt.FAUTHORID}];
      if (cell.Accepted) continue;
      attempt.FVERDICT == 12 ? void(cell.Accepted = attempt.FCREATED) : void(++cell.Rejects);
    }
    return cells;
  }

  std::map<TKey, TCell> Scoreboard(TDateTime end) const {
    return Cells([&](const TAttempt& attempt) {
      return attempt.FAUTHORID != AdminId && attempt.FPROBLEMID != Problems.Items(2).FID && attempt.FCREATED > Start &&
             attempt.FCREATED < end;
    });
  }

  void ExpectCounters(const auto& row, const auto& isItsOwn) const {
    int accepts = 0;
    int rejects = 0;
    for (const auto& [key, cell] : Cells(isItsOwn)) {
      accepts += cell.Accepted ? 1 : 0;
      rejects += cell.Rejects;
    }
    EXPECT_EQ(row.FATTEMPTSCOUNT, std::ranges::count_if(History, isItsOwn));
    EXPECT_EQ(row.FACCEPTSCOUNT, accepts);
    EXPECT_EQ(row.FREJECTSCOUNT, rejects);
  }

  std::mt19937 Random{static_cast<unsigned>(GetParam())};
  const int Users[4] = {AdminId, AddUser("Ann").FID, AddUser("Bob").FID, AddUser("Eve").FID};
  TAttemptsPack History{Recycle};
};

TEST_P(THistoryTest, SnapshotsAndCountersAgreeWithAPlainModel) {
  // Whole minutes, so that submissions fall on the start, the freeze and the finish.
  for (TDateTime minute = Clock.Time; minute < Start + 36min; minute = minute + 1min) {
    Clock.Time = minute;
    for (int events = Draw(8); events > 0; --events) HappenSomething();
    if (Draw(3) == 0) continue;

    Clock.Time = minute + 1s;
    Cycle();
    ASSERT_EQ(Shown(&TExecutor::ContestGetActualDataByID), Scoreboard(Contest.FFINISHED));
    ASSERT_EQ(Shown(&TExecutor::ContestGetFrozenDataByID), Scoreboard(Contest.FFREEZED));
    for (const int id : Users) {
      TUser user(Recycle, id);
      Must(Executor.UserGetByID(user));
      ExpectCounters(user, [&](const TAttempt& attempt) { return attempt.FAUTHORID == id; });
    }
    for (TProblem& problem : Problems) {
      Must(Executor.ProblemGetByID(problem));
      ExpectCounters(problem, [&](const TAttempt& attempt) { return attempt.FPROBLEMID == problem.FID; });
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, THistoryTest, testing::Values(1, 2, 3));

TEST_F(TKeeperTest, AFirstSubmissionJudgedAfterTheFinishReachesTheFinalScoreboard) {
  Clock.Time = Contest.FFINISHED - 1s;
  TAttempt& last = Submit(Problems.Items(0).FID, 2, TSyntaxNumber::Cpp, "");
  Clock.Time = Contest.FFINISHED + 5s;
  Cycle();
  SetVerdict(last, VAccept);
  Cycle();
  EXPECT_THAT(Shown(&TExecutor::ContestGetActualDataByID), testing::SizeIs(1));
}

TEST_F(TKeeperTest, AWatchThatTwoKeepersLoweredBelowZeroIsRecountedToo) {
  TProblem& outside = Problems.Items(2);
  std::vector<TAttempt*> attempts;
  for (const std::string name : {"Ann", "Bob", "Eve"}) {
    attempts.push_back(&Submit(outside.FID, AddUser(name).FID, TSyntaxNumber::Cpp, ""));
    SetVerdict(*attempts.back(), VAccept);
  }
  Cycle();
  // Ann's: a second keeper that read the same marker counts the same change again, and lowers the marker below 0.
  // Eve's is marked above 0 and comes first; Bob's lies at 0 between the two.
  TProblemWatch& doubled = *attempts[0]->ProblemWatch;
  Must(Executor.ProblemWatchRemark(doubled, 1, 1, 0, -1));
  SetVerdict(*attempts[2], VRejectWA);
  Cycle();

  Must(Executor.ProblemWatchGetByID(doubled));
  EXPECT_EQ(std::tuple(doubled.FREMARKER, doubled.FATTEMPTSCOUNT, doubled.FACCEPTSCOUNT), std::tuple(0, 1, 1));
  TUser ann(Recycle, doubled.FAUTHORID);
  Must(Executor.UserGetByID(ann));
  EXPECT_EQ(std::tuple(ann.FATTEMPTSCOUNT, ann.FACCEPTSCOUNT), std::tuple(1, 1));
  Must(Executor.ProblemGetByID(outside));
  EXPECT_EQ(std::tuple(outside.FATTEMPTSCOUNT, outside.FACCEPTSCOUNT, outside.FREJECTSCOUNT), std::tuple(3, 2, 1));
}

TEST_F(TKeeperTest, SilenceLastsFromTheStartUntilTheScoreboardThaws) {
  EXPECT_FALSE(IsSilent());
  Clock.Time = Start;
  EXPECT_TRUE(IsSilent());
  Clock.Time = Contest.FFINISHED;
  EXPECT_TRUE(IsSilent());
  Contest.FWARMFINISH = 1;
  Must(Executor.ContestProps(Contest));
  EXPECT_FALSE(IsSilent());
}

TEST_F(TKeeperTest, AnExceptionEndsOnlyItsTask) {
  std::stop_source stop;
  int runs = 0;
  RepeatTasks("TThreadKeeper", Database.Engine, Clock, 10s, stop.get_token(),
              {[](TBackgroundTask&) { throw std::runtime_error("out of luck"); },
               [&](TBackgroundTask&) {
                 if (++runs == 2) stop.request_stop();
               }});
  EXPECT_EQ(Clock.Time, Start - 2min + 22s);
  EXPECT_THAT(ReadFile(Root / ProduceLogName).value_or(""),
              testing::HasSubstr("EXCEPTION in TThreadKeeper.Execute !\r\n\r\nout of luck"));
}

}  // namespace
}  // namespace velmarion
