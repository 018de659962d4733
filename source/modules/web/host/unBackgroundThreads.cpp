#include "modules/web/host/unBackgroundThreads.h"

#include <exception>

#include "modules/core/unConfiguration.h"
#include "platform/unClock.h"
#include "platform/unEnvironment.h"
#include "platform/unFileLock.h"

namespace velmarion {
namespace {

constexpr TTimeSpan TakeOverInterval = std::chrono::milliseconds(250);

// A blocking wait for the lock could not be interrupted by a stop.
bool WaitForLock(TFileLock& lock, const std::stop_token& stop) {
  while (!lock.TryLock()) {
    if (!SystemClock().Pause(TakeOverInterval, stop)) return false;
  }
  return true;
}

// What is started here has ended before the lock passes on.
void RunUnderLock(const std::stop_token& stop) {
  while (SystemClock().Pause(std::chrono::hours(1), stop)) {
  }
}

}  // namespace

void RunBackgroundThreads(const std::stop_token& stop) noexcept {
  if (!Configuration.LaunchThreadDebugger && !Configuration.LaunchThreadKeeper) return;
  try {
    TFileLock lock(Configuration.RootDirectory + "threads.lock");
    if (WaitForLock(lock, stop)) RunUnderLock(stop);
  } catch (const std::exception& failure) {
    WriteStandardOutput(std::string("Unknown error.\r\n") + failure.what());
  }
}

}  // namespace velmarion
