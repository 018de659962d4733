/*
 * Fills a test database with users, problems and submissions, and describes the page requests of
 * each participant. The constructor runs the fill script, builds a checker, adds the users, then
 * the optional archive, then the contest, and lets the keeper work out the scoreboard. That order
 * matters, because the ids of users and problems are computed from it rather than looked up. Each
 * participant is finally paired with one contest problem.
 */
#include "site/unContestDatabase.h"

#include <fmt/core.h>

#include "modules/core/unData.h"
#include "modules/database/schema/unCreateDatabase.h"
#include "modules/database/schema/unSchemaScript.h"
#include "modules/database/unProtocol.h"
#include "modules/judge/unThreadKeeper.h"
#include "modules/web/producers/unProducer.h"
#include "platform/unFiles.h"
#include "site/unBareCompiler.h"
#include "unBench.h"

namespace velmarion {
namespace {

using namespace std::chrono_literals;

constexpr int AllUsers = 1000;
constexpr int AllProblems = 500;
constexpr int AllAttempts = 100000;
constexpr int ContestProblems = 12;
constexpr int AttemptsPerWatch = 2;
constexpr int FirstUserId = 3;  // after the accounts of a new database

// The user id is written in hexadecimal and the session in decimal: user 26 gets 1a and 26.
TVisit VisitAs(int userId, std::string url) {
  return {std::move(url), fmt::format("{}={:x}; {}={}", UserIdCookie, userId, SessionCookie, userId)};
}

// Left to the judging thread, the contest's checkers would take half a minute.
void BuildFirstChecker(TExecutor& executor) {
  TJudge checker(executor.Recycle, 1);
  std::string source;
  Check(executor.JudgeGetCheckerSrcByID(checker, source));
  // The checker is compiled here and its program stored, and then it is marked as accepted.
  const TBareProgram program(source);
  Check(executor.JudgeSetCheckerTgt(checker, ReadFile(program.File).value_or("")));
  checker.FVERDICT = VAccept;
  Check(executor.JudgeProps(checker));
}

int AddContest(TExecutor& executor) {
  TContest contest(executor.Recycle);
  contest.FNAMERU = contest.FNAMEEN = "Benchmark";
  // The contest began 130 minutes ago, so it is in its third hour, with 110 minutes left until the
  // freeze.
  contest.FSTARTED = SystemClock().Now() - 130min;
  contest.FFREEZED = contest.FSTARTED + 4h;
  contest.FFINISHED = contest.FSTARTED + 5h;
  Check(executor.ContestCreate(contest));
  return contest.FID;
}

void AddSolvedProblems(TEngine& engine, int contestId, int problemCount, int userCount, int watchCount) {
  Check(Write(engine, Procedure("BENCH_ADD_PROBLEMS", problemCount, contestId)));
  // The range of users includes both ends: 1000 users have the ids 3 to 1002.
  Check(Write(engine, Procedure("BENCH_ADD_WATCHES", watchCount, contestId, FirstUserId, FirstUserId + userCount - 1,
                                CppCompiler().GetID())));
}

void BuildScoreboard(TEngine& engine) {
  TBackgroundTask task(TThreadKeeper::ClassName, engine);
  TThreadKeeper keeper(engine, SystemClock());
  keeper.PerformSilence(task);
  keeper.PerformProblemWatchesOfContest(task);
  // The keeper's steps report through the task, so a failure shows only here.
  Check(task.LastFailure);
}

}  // namespace

TVisit TParticipant::ContestPage() const { return VisitAs(UserId, fmt::format("/en/contest-cid-{:x}", ContestId)); }

TVisit TParticipant::Grid() const {
  return VisitAs(UserId, fmt::format("/en/contestscoreboardgrid-cid-{:x}", ContestId));
}

TVisit TParticipant::ProblemPage() const {
  return VisitAs(
      UserId, fmt::format("/en/problem-pid-{:x}?ps={:x}", ProblemId, static_cast<int>(TListContext::ContestByPrefix)));
}

TVisit TParticipant::SubmissionForm() const {
  return VisitAs(UserId, fmt::format("/en/attemptcreate-pwid-{:x}", WatchId));
}

TVisit TParticipant::OwnTable() const { return VisitAs(UserId, fmt::format("/en/attemptlist-pwid-{:x}", WatchId)); }

TContestDatabase::TContestDatabase(int participantCount, TPast past) {
  TRecycle recycle;
  TExecutor executor(Engine, recycle);
  Check(WriteTogether(Engine, SplitScript(ReadCheckoutFile("bench/site/fill.sql"))));
  BuildFirstChecker(executor);
  Check(Write(Engine, Procedure("BENCH_ADD_USERS", past == WithArchive ? AllUsers : participantCount)));

  const int cellCount = participantCount * ContestProblems;
  const int archiveProblems = past == WithArchive ? AllProblems - ContestProblems - 1 : 0;
  if (past == WithArchive)
    AddSolvedProblems(Engine, 0, archiveProblems, AllUsers, AllAttempts / AttemptsPerWatch - cellCount);
  // The contest comes after the archive so that its problems get the ids that follow; the loop
  // below counts on that.
  const int contestId = AddContest(executor);
  // With 300 participants there are 3600 cells. An archive then adds 100000 / 2 - 3600 = 46400
  // watches, which makes 50000 with two attempts each.
  AddSolvedProblems(Engine, contestId, ContestProblems, participantCount, cellCount);
  BuildScoreboard(Engine);

  for (int index = 0; index < participantCount; ++index) {
    TProblemWatch watch(recycle);
    watch.FAUTHORID = FirstUserId + index;
    // Participants are dealt out over the 12 problems in turn. With an archive of 487 problems,
    // index 13 gets FirstProblemId + 487 + 1 + 1.
    watch.FPROBLEMID = FirstProblemId + archiveProblems + 1 + index % ContestProblems;
    Check(executor.ProblemWatchGetByPIDAID(watch));
    Participants.push_back({watch.FAUTHORID, contestId, watch.FPROBLEMID, watch.FID});
  }
}

}  // namespace velmarion
