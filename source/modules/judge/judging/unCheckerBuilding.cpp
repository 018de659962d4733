// The judging thread's work on checkers.
#include <stdexcept>

#include "modules/judge/judging/unClaims.h"
#include "modules/judge/judging/unReports.h"
#include "modules/judge/unThreadDebugger.h"
#include "platform/unFiles.h"

namespace velmarion {
namespace {

// Loaded is cleared first because a row that is gone counts as a successful read here. It then
// stays unloaded, and HoldsClaim turns it down.
bool ReadBack(TBackgroundTask& task, TJudge& judge) {
  judge.Loaded = false;
  return task.Step(IgnoreStreamEof(task.Executor.JudgeGetByID(judge)), "PerformJudges.JudgeGetByID");
}

// A trial asks only that the checker runs and answers, not what it answers.
bool FailsTrial(TVerdict result) {
  // Other answers pass, VRejectWA among them, since a wrong answer is a proper reply when the
  // checker is shown the input.
  return result == VInternalCI || result == VInternalError || result == VRejectRE || result == VRejectSV;
}

}  // namespace

void TThreadDebugger::PerformJudges(TBackgroundTask& task) {
  TJudgesPack pending(task.Recycle);
  // Only the waiting rows are read, but the log keeps the name under which administrators know this read.
  if (!task.Step(task.Executor.JudgeSelectPendingSortIDD_R(AllRows, pending), "PerformJudges.JudgeSelectSortIDD_R"))
    return;

  // Goes from the last row to the first. One checker that gets a verdict ends the cycle; the loop
  // moves on only past rows that are not eligible, were lost to another claim or were handed back.
  for (int index = pending.Count() - 1; index >= 0 && !task.Stop.stop_requested(); --index) {
    TJudge& judge = pending.Items(index);
    if (IsEligible(judge) && (!Bench.IsReady() || TakeJudge(task, judge) == TTurn::CycleOver)) return;
  }
}

TThreadDebugger::TTurn TThreadDebugger::TakeJudge(TBackgroundTask& task, TJudge& judge) {
  MarkAsClaimed(judge);
  // The status is dropped because the row itself decides: it is read back, and the work starts
  // only if it carries this machine's name.
  static_cast<void>(task.Executor.JudgeCatch(judge));
  if (!ReadBack(task, judge)) return TTurn::CycleOver;
  if (!HoldsClaim(judge)) return TTurn::NextCandidate;

  const TOutcome verdict = Guarded(task, "PerformJudge", [&] { return PerformJudge(task, judge); });

  // Building and trying may take long, and the row may have changed meanwhile. If the claim is
  // gone, the verdict is not written over the newer state.
  if (!ReadBack(task, judge)) return TTurn::CycleOver;
  if (!HoldsClaim(judge)) return TTurn::NextCandidate;
  // Without a verdict it goes back to waiting, for any machine to take.
  judge.FVERDICT = verdict.value_or(VWaiting);
  // The report goes before the verdict. If it can't be stored, the row stays VChecking under this
  // machine's name, so IsEligible picks it up again in a later cycle.
  if (!verdict ||
      task.Step(task.Executor.JudgeSetReportTxt(judge, MakeJudgeReport(judge)), "PerformJudges.JudgeSetReportTxt")) {
    static_cast<void>(task.Step(task.Executor.JudgeProps(judge), "PerformJudges.JudgeProps"));
  }
  // A checker whose judging is broken off each time must not hold up the ones after it.
  return verdict ? TTurn::CycleOver : TTurn::NextCandidate;
}

TOutcome TThreadDebugger::PerformJudge(TBackgroundTask& task, TJudge& judge) {
  TExecutor& executor = task.Executor;
  const auto program = CheckerProgramOf(judge);
  // VWaitingC leaves the row for a machine that has the compiler; IsEligible passes over it
  // elsewhere.
  if (!program || !IsUsable(judge.GetCompiler())) return VWaitingC;

  std::string source;
  if (!task.Step(executor.JudgeGetCheckerSrcByID(judge, source), "PerformJudge.JudgeGetCheckerSrcByID"))
    return OutcomeOfFailure(task);
  TOutcome outcome = Bench.Build(judge.GetCompiler(), CheckerName, source, task.Stop);
  if (outcome != VAccept) return outcome;

  TTestsPack tests(task.Recycle);
  const TStatus listed = executor.TestSelectByPIDSortNUM_R(executor.NewProblem(judge.FPROBLEMID), AllRows, tests);
  if (!task.Step(listed, "PerformJudge.TestSelectByPIDSortNUM_R")) return OutcomeOfFailure(task);
  // Stops at the first test that fails or is broken off. A problem without tests leaves the
  // verdict of the build, VAccept.
  for (int index = 0; index < tests.Count() && outcome == VAccept; ++index)
    outcome =
        task.Traced("PerformJudgeTest", [&] { return PerformJudgeTest(task, judge, tests.Items(index), *program); });

  // The program is stored whatever the trial said; the verdict decides whether it is used, as
  // ActiveChecker takes only an approved one.
  const auto built = ReadFile(WorkFilePath(program->FileName));
  if (!built) throw std::runtime_error("Can't read the built checker " + program->FileName);
  return task.Step(executor.JudgeSetCheckerTgt(judge, *built), "PerformJudge.JudgeSetCheckerTgt")
             ? outcome
             : OutcomeOfFailure(task);
}

// The checker is shown the right answer, and then the input in the place of an answer.
TOutcome TThreadDebugger::PerformJudgeTest(TBackgroundTask& task, const TJudge& judge, TTest& test,
                                           const TCheckerProgram& program) {
  std::string input;
  std::string pattern;
  const bool loaded =
      task.Step(task.Executor.TestGetInputTxtByID(test, input), "PerformJudgeTest.TestGetInputTxtByID") &&
      task.Step(task.Executor.TestGetPatternTxtByID(test, pattern), "PerformJudgeTest.TestGetPatternTxtByID");
  if (!loaded) return OutcomeOfFailure(task);
  ClearTestFiles();
  SaveTestFile(InputFile, input);
  SaveTestFile(PatternFile, pattern);

  for (const char* answer : {PatternFile, InputFile}) {
    CopyWorkFile(answer, OutputFile);
    const TOutcome result = Bench.RunChecker(program, judge.FSYNTAX, task.Stop);
    // No result means that the run was broken off. It is passed on as it is, so that the checker
    // goes back to waiting instead of being refused.
    if (!result) return result;
    if (FailsTrial(*result)) return VInternalCI;
  }
  return VAccept;
}

}  // namespace velmarion
