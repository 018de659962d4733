/*
 * Appends timestamped lines to two text files in the root directory. Both public writers go
 * through AppendLogLine, which holds that file's own semaphore while it builds and appends the
 * line, and drops the line when a standard exception stops it.
 */
#include "modules/core/unLog.h"

#include <fmt/core.h>

#include "modules/core/unConfiguration.h"
#include "modules/core/unSyncSemaphore.h"
#include "platform/unClock.h"
#include "platform/unFiles.h"

namespace velmarion {
namespace {

// One semaphore for each file, so that writers of one log do not wait for those of the other.
TSyncSemaphore ErrorLogLock(1);
TSyncSemaphore ProduceLogLock(1);

std::string LinePrefix() {
  const TCalendarTime now = SystemClock().Now().ToCalendar();
  const std::string date = fmt::format("{:02}.{:02}.{:02}", now.Day, now.Month, now.Year % 100);
  // At exactly 00:00:00 the time is left out: a line then starts with 05.03.24 alone, so whatever
  // reads the logs must accept both forms.
  const bool midnight = now.Hour == 0 && now.Minute == 0 && now.Second == 0;
  return midnight ? date : fmt::format("{} {:02}:{:02}:{:02}", date, now.Hour, now.Minute, now.Second);
}

void AppendLogLine(TSyncSemaphore& semaphore, std::string_view fileName, std::string_view text) noexcept {
  try {
    const std::lock_guard lock(semaphore);
    AppendToFile(Configuration.RootDirectory + std::string(fileName), fmt::format("{}: {}\r\n", LinePrefix(), text));
  } catch (const std::exception&) {
    // There is nowhere left to report it.
  }
}

}  // namespace

void WriteErrorLog(std::string_view text) noexcept { AppendLogLine(ErrorLogLock, ErrorLogName, text); }

void WriteProduceLog(std::string_view text) noexcept { AppendLogLine(ProduceLogLock, ProduceLogName, text); }

}  // namespace velmarion
