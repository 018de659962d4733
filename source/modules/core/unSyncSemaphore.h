#pragma once

#include <condition_variable>
#include <mutex>

namespace velmarion {

// A counting semaphore without a time limit. With a count of one it is a lock that is not re-entrant.
// Not std::counting_semaphore, which in GCC 12 can miss a release and sleep for ever.
class TSyncSemaphore {
 public:
  explicit TSyncSemaphore(int initialCount) : Count(initialCount) {}

  void WaitFor();
  void Release();

  // For std::lock_guard and std::unique_lock.
  void lock() { WaitFor(); }
  void unlock() { Release(); }

 private:
  std::mutex Mutex;
  std::condition_variable Released;
  int Count;
};

}  // namespace velmarion
