/*
 * Serves the time from the system's wall clock and pauses on a wait that a stop request cuts
 * short.
 */
#include "platform/unClock.h"

#include <condition_variable>
#include <mutex>

namespace velmarion {
namespace {

class TSystemClock final : public TClock {
 public:
  TDateTime Now() const override {
    return TDateTime::FromUnixTime(std::chrono::floor<TTimeSpan>(std::chrono::system_clock::now().time_since_epoch()));
  }

  bool Pause(TTimeSpan span, const std::stop_token& stop) override {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true, so a spurious wakeup waits on until the time is up or a stop
    // comes.
    std::condition_variable_any().wait_for(lock, stop, span, [] { return false; });
    return !stop.stop_requested();
  }
};

}  // namespace

TClock& SystemClock() {
  static TSystemClock clock;
  return clock;
}

}  // namespace velmarion
