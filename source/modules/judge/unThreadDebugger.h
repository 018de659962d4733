#pragma once

#include <functional>

#include "modules/judge/judging/unWorkbench.h"
#include "modules/judge/unBackgroundTask.h"

namespace velmarion {

// The judging thread: in each cycle it judges at most one submission and builds at most one checker. Other machines and
// the administrator's pages change the same rows meanwhile, so it trusts only what it reads back: after claiming a row,
// and again before storing the result. One thread uses it.
class TThreadDebugger {
 public:
  static constexpr std::string_view ClassName = "TThreadDebugger";

  TThreadDebugger(TEngine& engine, TClock& clock) : Engine(engine), Clock(clock), Bench(clock) {}

  // The thread's body.
  void Execute(const std::stop_token& stop);

  void PerformAttempts(TBackgroundTask& task);
  void PerformJudges(TBackgroundTask& task);

 private:
  enum class TTurn { NextCandidate, CycleOver };

  TTurn TakeAttempt(TBackgroundTask& task, TAttempt& attempt, const TJudge* checker);
  TOutcome PerformAttempt(TBackgroundTask& task, TAttempt& attempt, const TJudge* checker);
  TOutcome PerformAttemptTest(TBackgroundTask& task, TAttempt& attempt, TTest& test, const TCheckerProgram& checker,
                              int index);

  TTurn TakeJudge(TBackgroundTask& task, TJudge& judge);
  TOutcome PerformJudge(TBackgroundTask& task, TJudge& judge);
  TOutcome PerformJudgeTest(TBackgroundTask& task, const TJudge& judge, TTest& test, const TCheckerProgram& program);

  // In a cleared work area. An exception gives VInternalError, unless the work area itself is at fault.
  TOutcome Guarded(TBackgroundTask& task, std::string_view method, const std::function<TOutcome()>& work);

  TEngine& Engine;
  TClock& Clock;
  TWorkbench Bench;
};

}  // namespace velmarion
