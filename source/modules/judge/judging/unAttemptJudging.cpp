// The judging thread's work on submissions.
#include <map>

#include "modules/judge/judging/unClaims.h"
#include "modules/judge/judging/unReports.h"
#include "modules/judge/unThreadDebugger.h"

namespace velmarion {
namespace {

// Watching a program's calls slows it down; the later tests are only confined.
constexpr int WatchedTests = 2;

// Automatic limits leave this much room over the administrator's solution.
constexpr int AutoTimeFactor = 3;
constexpr int AutoMemoryFactor = 5;
constexpr int LeastAutoTime = 100;

// A problem that is gone stays unloaded.
bool LoadProblem(TBackgroundTask& task, TProblem& problem) {
  return task.Step(IgnoreStreamEof(task.Executor.ProblemGetByID(problem)), "PerformAttempts.ProblemGetByID") &&
         task.Step(task.Executor.JudgeSelectByPIDSortIDD_R(problem, AllRows, *problem.Judges),
                   "PerformAttempt.JudgeSelectByPIDSortIDD_R");
}

// The newest approved one, or null.
const TJudge* ActiveChecker(const TProblem& problem) {
  const auto found = std::ranges::find(*problem.Judges, VAccept, &TJudge::FVERDICT);
  return found == problem.Judges->end() ? nullptr : &*found;
}

bool ReadBack(TBackgroundTask& task, TAttempt& attempt) {
  attempt.Loaded = false;
  return task.Step(IgnoreStreamEof(task.Executor.AttemptGetByID(attempt)), "PerformAttempts.AttemptGetByID");
}

// The problem is read again, so that limits which were changed during the judging are not written back.
void StoreAutoLimits(TBackgroundTask& task, const TAttempt& attempt) {
  TProblem problem(task.Recycle, attempt.FPROBLEMID);
  if (!task.Step(task.Executor.ProblemGetByID(problem), "PerformAttempts.ProblemGetByID") || problem.FAUTOLIMITS == 0)
    return;
  int timeLimit = std::max(AutoTimeFactor * attempt.FTIMEHIT, LeastAutoTime);
  do {  // the machine's correction rounds down
    problem.SetTimeLimit(attempt.FSYNTAX, timeLimit++);
  } while (problem.GetTimeLimit(attempt.FSYNTAX) < LeastAutoTime);
  problem.SetMemoryLimit(attempt.FSYNTAX, AutoMemoryFactor * attempt.FMEMORYHIT);
  static_cast<void>(task.Step(task.Executor.ProblemSetLimits(problem), "PerformAttempts.ProblemSetLimits"));
}

// The report goes first: whoever sees the verdict can read it.
void StoreResult(TBackgroundTask& task, const TAttempt& attempt, const TJudge* checker) {
  TExecutor& executor = task.Executor;
  attempt.Author->FID = attempt.FAUTHORID;
  const bool stored =
      task.Step(IgnoreStreamEof(executor.UserGetByID(*attempt.Author)), "PerformAttempts.UserGetByID") &&
      task.Step(executor.AttemptSetReportTxt(attempt, MakeAttemptReport(attempt, checker)),
                "PerformAttempts.AttemptSetReportTxt") &&
      task.Step(executor.AttemptProps(attempt), "PerformAttempts.AttemptProps");
  if (stored && attempt.FVERDICT == VAccept && attempt.Author->IsAdmin()) StoreAutoLimits(task, attempt);
}

// For any machine to take.
bool GiveBack(TBackgroundTask& task, TAttempt& stored) {
  stored.FVERDICT = VWaiting;
  return task.Step(task.Executor.AttemptProps(stored), "PerformAttempts.AttemptProps");
}

}  // namespace

void TThreadDebugger::PerformAttempts(TBackgroundTask& task) {
  TAttemptsPack pending(task.Recycle);
  // Only the waiting rows are read, but the log keeps the name under which administrators know this read.
  if (!task.Step(task.Executor.AttemptSelectPendingSortIDD_R(AllRows, pending),
                 "PerformAttempts.AttemptSelectSortIDD_R"))
    return;

  std::map<int, TProblem> problems;
  for (int index = pending.Count() - 1; index >= 0 && !task.Stop.stop_requested(); --index) {
    TAttempt& attempt = pending.Items(index);
    if (!IsEligible(attempt)) continue;

    const auto [entry, isNew] = problems.try_emplace(attempt.FPROBLEMID, task.Recycle, attempt.FPROBLEMID);
    TProblem& problem = entry->second;
    if (isNew && !LoadProblem(task, problem)) return;
    // Without a checker that runs here it waits. Without a problem it is taken, to get it out of the queue.
    const TJudge* checker = ActiveChecker(problem);
    if (problem.Loaded && (checker == nullptr || !CheckerProgramOf(*checker))) continue;

    problem.CopyTo(*attempt.Problem);
    if (!Bench.IsReady() || TakeAttempt(task, attempt, checker) == TTurn::CycleOver) return;
    // That may have taken long.
    problems.clear();
  }
}

TThreadDebugger::TTurn TThreadDebugger::TakeAttempt(TBackgroundTask& task, TAttempt& attempt, const TJudge* checker) {
  MarkAsClaimed(attempt);
  static_cast<void>(task.Executor.AttemptCatch(attempt));
  if (!ReadBack(task, attempt)) return TTurn::CycleOver;
  if (!HoldsClaim(attempt)) return TTurn::NextCandidate;

  const TOutcome verdict = Guarded(task, "PerformAttempt", [&] { return PerformAttempt(task, attempt, checker); });

  TAttempt stored(task.Recycle, attempt.FID);
  if (!ReadBack(task, stored)) return TTurn::CycleOver;
  if (!HoldsClaim(stored)) return TTurn::NextCandidate;
  // It may be broken off every time, as when only its output is too large for the disk; the others must not wait for
  // it.
  if (!verdict) return GiveBack(task, stored) ? TTurn::NextCandidate : TTurn::CycleOver;
  attempt.FVERDICT = *verdict;
  StoreResult(task, attempt, checker);
  return TTurn::CycleOver;
}

TOutcome TThreadDebugger::PerformAttempt(TBackgroundTask& task, TAttempt& attempt, const TJudge* checker) {
  TExecutor& executor = task.Executor;
  const auto program = checker == nullptr ? std::nullopt : CheckerProgramOf(*checker);
  if (!attempt.Problem->Loaded || !program) {
    static_cast<void>(task.Step(TStatus::ISC_STREAM_EOF, "PerformAttempts.ProblemGetByID"));
    return VInternalError;
  }
  if (!IsUsable(attempt.GetCompiler())) return VWaitingC;

  std::string bytes;
  if (!task.Step(executor.AttemptGetSolverSrcByID(attempt, bytes), "PerformAttempt.AttemptGetSolverSrcByID"))
    return OutcomeOfFailure(task);
  TOutcome outcome = Bench.Build(attempt.GetCompiler(), SolverName, bytes, task.Stop);
  if (outcome != VAccept) return outcome;

  TJudge built(task.Recycle, checker->FID);
  TTestsPack& tests = *attempt.Problem->Tests;
  const bool loaded =
      task.Step(executor.JudgeGetCheckerTgtByID(built, bytes), "PerformAttempt.JudgeGetCheckerTgtByID") &&
      task.Step(executor.TestSelectByPIDSortNUM_R(*attempt.Problem, AllRows, tests),
                "PerformAttempt.TestSelectByPIDSortNUM_R");
  if (!loaded) return OutcomeOfFailure(task);
  if (tests.Empty()) return VInternalCI;

  // Solvers get copies of their own files only, so it can lie here all the time.
  SaveWorkFile(program->FileName, bytes);
  for (int index = 0; index < tests.Count() && outcome == VAccept; ++index) {
    outcome = task.Traced("PerformAttemptTest",
                          [&] { return PerformAttemptTest(task, attempt, tests.Items(index), *program, index); });
  }
  return outcome;
}

TOutcome TThreadDebugger::PerformAttemptTest(TBackgroundTask& task, TAttempt& attempt, TTest& test,
                                             const TCheckerProgram& checker, int index) {
  std::string text;
  if (!task.Step(task.Executor.TestGetInputTxtByID(test, text), "PerformAttemptTest.TestGetInputTxtByID"))
    return OutcomeOfFailure(task);
  ClearTestFiles();
  SaveTestFile(InputFile, text);
  SaveTestFile(SolverFiles.In, text);

  TOutcome outcome =
      Bench.RunSolver(attempt, index < WatchedTests ? TDebugLevel::Watched : TDebugLevel::Debugged, task.Stop);
  CopyWorkFile(SolverFiles.Out, OutputFile);
  CopyWorkFile(SolverFiles.Err, ErrorFile);

  if (outcome == VAccept) {
    if (!task.Step(task.Executor.TestGetPatternTxtByID(test, text), "PerformAttemptTest.TestGetPatternTxtByID"))
      return OutcomeOfFailure(task);
    SaveTestFile(PatternFile, text);
    outcome = Bench.RunChecker(checker, TSyntaxNumber::Cpp, task.Stop);
    if (outcome && outcome != VAccept && outcome != VRejectPE && outcome != VRejectWA) return VInternalCI;
  }
  if (outcome != VAccept) attempt.FTESTID = test.FID;
  return outcome;
}

}  // namespace velmarion
