// The CPU time and the peak memory of all the processes of a program, and of nothing else.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <set>

namespace velmarion {

class TMeter {
 public:
  // For every thread that shows itself, any number of times.
  void Add(pid_t thread) { Threads.insert(thread); }
  // What this process has used so far was the sandbox's work.
  void Discount(pid_t process);
  // Takes the account of a thread that has ended, and reaps it. Returns its wait status.
  int Reap(pid_t thread);
  void SampleMemory();

  std::chrono::nanoseconds CpuTime() const { return std::max(Time, std::chrono::nanoseconds::zero()); }
  uint64_t PeakBytes() const { return Peak; }

 private:
  std::set<pid_t> Threads;
  std::chrono::nanoseconds Time{};
  uint64_t Peak = 0;
};

}  // namespace velmarion
