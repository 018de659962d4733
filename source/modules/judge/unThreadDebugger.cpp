#include "modules/judge/unThreadDebugger.h"

#include "platform/unFiles.h"

namespace velmarion {

void TThreadDebugger::Execute(const std::stop_token& stop) {
  constexpr std::chrono::seconds CyclePause{1};
  Bench.IsReady();
  RepeatTasks(ClassName, Engine, Clock, CyclePause, stop,
              {[this](TBackgroundTask& task) { PerformAttempts(task); },
               [this](TBackgroundTask& task) { PerformJudges(task); }});
}

TOutcome TThreadDebugger::Guarded(TBackgroundTask& task, std::string_view method,
                                  const std::function<TOutcome()>& work) {
  try {
    ClearWorkArea();
    return work();
  } catch (const std::exception& failure) {
    if (IsDiskFull(failure)) {
      Bench.ReportTrouble(failure.what());
      return std::nullopt;
    }
    task.LogException(method, failure);
    return VInternalError;
  }
}

}  // namespace velmarion
