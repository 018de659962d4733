/*
 * Runs a thread's tasks in cycles and writes their failures to the log between dashed rules. Step
 * turns a failed status into a log entry and a false result, while an exception is caught around
 * the single task, so the tasks after it still run.
 */
#include "modules/judge/unBackgroundTask.h"

#include <fmt/core.h>

#include "modules/core/unLog.h"

namespace velmarion {
namespace {

constexpr std::chrono::seconds StartPause{2};
constexpr size_t ShortRule = 40;
constexpr size_t LongRule = 60;

// An exception that nothing has handled stands out more.
constexpr int UnhandledRules = 4;

void WriteRule(size_t length, int count = 1) {
  for (int i = 0; i < count; ++i) {
    WriteProduceLog(std::string(length, '-'));
    WriteProduceLog("");
  }
}

void WriteException(std::string_view className, std::string_view method, const std::exception& failure, int rules) {
  WriteRule(LongRule, rules);
  WriteProduceLog(fmt::format("EXCEPTION in {}.{} !\r\n\r\n{}", className, method, failure.what()));
  WriteRule(LongRule, rules);
}

}  // namespace

bool TBackgroundTask::Step(TStatus status, std::string_view operation) {
  if (Succeeded(status)) return true;
  // A later success does not reset this, so it holds the task's latest failure, not the state of
  // its latest step.
  LastFailure = status;
  WriteRule(ShortRule);
  WriteProduceLog(fmt::format("ERROR IN {}.{}: {}", ClassName, operation, ErrorCodeName(status)));
  return false;
}

void TBackgroundTask::LogException(std::string_view method, const std::exception& failure) const {
  WriteException(ClassName, method, failure, 1);
}

void RepeatTasks(std::string_view className, TEngine& engine, TClock& clock, TTimeSpan pause,
                 const std::stop_token& stop, std::initializer_list<std::function<void(TBackgroundTask&)>> tasks) {
  // With a pause of 1 s the first cycle starts after 2 s, and each later one 1 s after the last
  // has ended.
  for (TTimeSpan wait = StartPause; clock.Pause(wait, stop); wait = pause) {
    for (const auto& perform : tasks) {
      TBackgroundTask task(className, engine, stop);
      try {
        // Asked before each task, so a stop in the middle of a cycle skips the rest of it.
        if (!stop.stop_requested()) perform(task);
      } catch (const std::exception& failure) {
        WriteException(className, "Execute", failure, UnhandledRules);
      }
    }
  }
}

}  // namespace velmarion
