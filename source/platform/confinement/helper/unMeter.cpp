#include "platform/confinement/helper/unMeter.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <ctime>
#include <map>

#include "platform/confinement/helper/unProcessStatus.h"
#include "platform/confinement/helper/unSetupError.h"

namespace velmarion {

namespace {

// Covers all the threads of a process and none of its children; zero for the id of a mere thread. The sums that wait4
// gives would lose the children that a program never waits for.
std::chrono::nanoseconds CpuTimeOf(pid_t process) {
  clockid_t clock{};
  timespec time{};
  if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) return {};
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

void TMeter::Discount(pid_t process) { Time -= CpuTimeOf(process); }

int TMeter::Reap(pid_t thread) {
  // An orphan is reaped twice, by us as its tracer and again as its new parent.
  if (Threads.erase(thread) != 0) Time += CpuTimeOf(thread);
  int status = 0;
  rusage usage{};
  Checked(wait4(thread, &status, __WALL, &usage), "reap a process");
  LargestProcess = std::max(LargestProcess, static_cast<uint64_t>(usage.ru_maxrss) * 1024);
  Peak = std::max(Peak, LargestProcess);
  return status;
}

std::chrono::nanoseconds TMeter::SampleCpuTime() const {
  std::chrono::nanoseconds time = Time;
  for (const pid_t thread : Threads) time += CpuTimeOf(thread);
  return std::max(time, std::chrono::nanoseconds::zero());
}

void TMeter::SampleMemory(uint64_t fileBytes, const std::function<uint64_t(pid_t)>& ownMappedBytes) {
  // Every thread is asked, since a process lives on after its first thread and then shows no memory there.
  std::map<pid_t, TProcessStatus> processes;
  for (const pid_t thread : Threads) {
    if (const auto status = ReadProcessStatus(thread)) {
      TProcessStatus& process = processes[status->ProcessId];
      if (status->HeldBytes >= process.HeldBytes) process = *status;
    }
  }
  uint64_t held = 0;
  uint64_t mapped = 0;
  for (const auto& [id, process] : processes) {
    held += process.HeldBytes;
    mapped += process.MappedFileBytes;
  }
  // A mapped page of a file is resident too, so the program's own files count once, mapped or not; the pages of those
  // that it was given, the program itself among them, and of shared memory count while they are mapped, as they always
  // have. Which file a mapped page belongs to only the list of mappings tells, which is long: it is read only when the
  // sum could set a new peak. Its output and errors it cannot map.
  uint64_t charge = held + fileBytes;
  if (charge > Peak && mapped > 0 && fileBytes > 0) {
    uint64_t ownMapped = 0;
    for (const auto& [id, process] : processes) ownMapped += ownMappedBytes(id);
    charge -= std::min({ownMapped, mapped, fileBytes});
  }
  Peak = std::max(Peak, charge);
}

void TMeter::SampleLeftFiles(uint64_t fileBytes) { Peak = std::max(Peak, LargestProcess + fileBytes); }

}  // namespace velmarion
