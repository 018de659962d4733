// What the judging thread and the keeper have in common: how a task is set up, and how its failures are logged.
#pragma once

#include <exception>
#include <functional>
#include <stop_token>
#include <string_view>

#include "modules/core/unRecycle.h"
#include "modules/database/unExecutor.h"
#include "platform/unClock.h"

namespace velmarion {

// One run of one task, with an arena and an executor of its own. It belongs to the thread that runs the task.
class TBackgroundTask {
 public:
  TBackgroundTask(std::string_view className, TEngine& engine, std::stop_token stop = {})
      : Executor(engine, Recycle), Stop(std::move(stop)), ClassName(className) {}

  // Logs a failure under `operation`, which is "Method.ExecutorMethod". Returns whether there was none.
  [[nodiscard]] bool Step(TStatus status, std::string_view operation);
  void LogException(std::string_view method, const std::exception& failure) const;

  // Lets an exception of `work` pass, but logs it under `method` on its way.
  auto Traced(std::string_view method, auto work) const {
    try {
      return work();
    } catch (const std::exception& failure) {
      LogException(method, failure);
      throw;
    }
  }

  TRecycle Recycle;
  TExecutor Executor;
  const std::stop_token Stop;
  TStatus LastFailure = TStatus::Ok;

 private:
  std::string_view ClassName;
};

// A thread's whole life: after a short wait, the tasks in turn and then a pause, until a stop is requested.
// What a task throws is logged and ends only that task.
void RepeatTasks(std::string_view className, TEngine& engine, TClock& clock, TTimeSpan pause,
                 const std::stop_token& stop, std::initializer_list<std::function<void(TBackgroundTask&)>> tasks);

}  // namespace velmarion
