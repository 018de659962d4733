/*
 * Repeats the two judging tasks, submissions before checkers, and turns what a piece of judging
 * work throws into an outcome.
 */
#include "modules/judge/unThreadDebugger.h"

#include "platform/unFiles.h"

namespace velmarion {

void TThreadDebugger::Execute(const std::stop_token& stop) {
  constexpr std::chrono::seconds CyclePause{1};
  Bench.IsReady();
  RepeatTasks(ClassName, Engine, Clock, CyclePause, stop,
              {[this](TBackgroundTask& task) { task.Traced("PerformAttempts", [&] { PerformAttempts(task); }); },
               [this](TBackgroundTask& task) { task.Traced("PerformJudges", [&] { PerformJudges(task); }); }});
}

TOutcome TThreadDebugger::Guarded(TBackgroundTask& task, std::string_view method,
                                  const std::function<TOutcome()>& work) {
  try {
    ClearWorkArea();
    const TOutcome outcome = work();
    if (outcome) Bench.ForgetTrouble();
    return outcome;
  } catch (const std::exception& failure) {
    task.LogException(method, failure);
    // A full disk or a failing work area is no fault of the work, so it gets no outcome and the
    // bench is told; other exceptions become VInternalError.
    if (!IsDiskFull(failure) && !FindWorkAreaFailure()) return VInternalError;
    Bench.ReportTrouble(failure.what());
    return std::nullopt;
  }
}

}  // namespace velmarion
