// The CPU time and the peak memory of all the processes of a program, and of nothing else. What the program keeps in
// the files of its run is memory too, since they lie in memory, and so are the kernel's buffers that it has made; the
// caller measures those.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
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
  // `fileBytes`: what the program's own files hold at this moment; `ownMappedBytes`: what a process has mapped of them.
  void SampleMemory(uint64_t fileBytes, const std::function<uint64_t(pid_t)>& ownMappedBytes);
  // Once every process is reaped: the files that are left were held beside the largest of them. A file that is left
  // mapped is then counted twice, which only a program that leaves its files behind has to fear.
  void SampleLeftFiles(uint64_t fileBytes);
  // For a buffer of the kernel that the program has made, as much as it can hold, until the end of the run: when it is
  // filled and when it goes cannot be seen.
  void ChargeKernelBuffer(uint64_t bytes) { KernelBytes += bytes; }

  // Of the processes that have ended; with `SampleCpuTime`, of those that live as well.
  std::chrono::nanoseconds CpuTime() const { return std::max(Time, std::chrono::nanoseconds::zero()); }
  std::chrono::nanoseconds SampleCpuTime() const;
  uint64_t PeakBytes() const { return Peak + KernelBytes; }

 private:
  std::set<pid_t> Threads;
  std::chrono::nanoseconds Time{};
  uint64_t Peak = 0;
  uint64_t LargestProcess = 0;
  uint64_t KernelBytes = 0;
};

}  // namespace velmarion
