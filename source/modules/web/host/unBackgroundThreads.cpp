#include "modules/web/host/unBackgroundThreads.h"

#include <exception>
#include <thread>

#include "modules/core/unConfiguration.h"
#include "modules/database/unEngineClient.h"
#include "modules/judge/unThreadDebugger.h"
#include "modules/judge/unThreadKeeper.h"
#include "modules/web/unServices.h"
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

template <class TThread>
std::jthread Start() {
  return std::jthread([](const std::stop_token& stop) {
    const TEngineClient client;
    TThread(*Engine, SystemClock()).Execute(stop);
  });
}

// What is started here has ended before the lock passes on.
void RunUnderLock(const std::stop_token& stop) {
  std::jthread debuggerThread;
  std::jthread keeperThread;
  if (Configuration.LaunchThreadDebugger) debuggerThread = Start<TThreadDebugger>();
  if (Configuration.LaunchThreadKeeper) keeperThread = Start<TThreadKeeper>();
  while (SystemClock().Pause(std::chrono::hours(1), stop)) {
  }
  // The keeper is stopped by its destructor, but a running program must not wait for that.
  debuggerThread.request_stop();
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
