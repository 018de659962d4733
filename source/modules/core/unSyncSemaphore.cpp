/*
 * Waiters sleep until the count is above zero and take one; a release wakes at most one.
 */
#include "modules/core/unSyncSemaphore.h"

namespace velmarion {

void TSyncSemaphore::WaitFor() {
  std::unique_lock lock(Mutex);
  Released.wait(lock, [this] { return Count > 0; });
  --Count;
}

void TSyncSemaphore::Release() {
  const std::lock_guard lock(Mutex);
  ++Count;
  Released.notify_one();
}

}  // namespace velmarion
