#include "platform/confinement/helper/unResourceLimits.h"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>

#include "platform/confinement/helper/unSetupError.h"

namespace velmarion {

namespace {

// A Java VM reserves gigabytes that it never touches.
constexpr rlim_t SpareAddressSpace = 8ULL << 30;
constexpr rlim_t StackBytes = 32 << 20;
// Also bounds the memory that pipes and sockets can hold.
constexpr rlim_t OpenFiles = 64;
constexpr rlim_t QueuedSignals = 256;
// The helper and the supervisor are counted with the program's tasks.
constexpr rlim_t OwnTasks = 2;
// The one size at which the kernel does not even pipe a dump to the system's crash handler.
constexpr rlim_t NoCoreDump = 1;

void Limit(__rlimit_resource resource, rlim_t value) {
  rlimit limit{};
  Checked(getrlimit(resource, &limit), "read a resource limit");
  limit.rlim_cur = limit.rlim_max = std::min(value, limit.rlim_max);
  Checked(setrlimit(resource, &limit), "set a resource limit");
}

// Begins with the processor that the process is on, which the kernel picked as an idle one when it forked it: runs that
// start side by side then spread over the machine rather than pile up on its first processors. The filter keeps the
// program from choosing others.
void LimitProcessors(uint64_t count) {
  if (count == 0) return;
  cpu_set_t allowed;
  Checked(sched_getaffinity(0, sizeof allowed, &allowed), "read the processors of the run");
  const int first = Checked(sched_getcpu(), "find the processor of the run");
  cpu_set_t chosen;
  CPU_ZERO(&chosen);
  for (int step = 0; step < CPU_SETSIZE && static_cast<uint64_t>(CPU_COUNT(&chosen)) < count; ++step) {
    const int processor = (first + step) % CPU_SETSIZE;
    if (CPU_ISSET(processor, &allowed)) CPU_SET(processor, &chosen);
  }
  Checked(sched_setaffinity(0, sizeof chosen, &chosen), "bind the run to its processors");
}

}  // namespace

void ApplyResourceLimits(const TRunLimits& limits) {
  Limit(RLIMIT_AS, limits.MemoryBytes + SpareAddressSpace);
  Limit(RLIMIT_STACK, StackBytes);
  Limit(RLIMIT_FSIZE, limits.OutputBytes);
  Limit(RLIMIT_NPROC, limits.Tasks + OwnTasks);
  Limit(RLIMIT_NOFILE, OpenFiles);
  Limit(RLIMIT_SIGPENDING, QueuedSignals);
  Limit(RLIMIT_MEMLOCK, 0);
  Limit(RLIMIT_CORE, NoCoreDump);
  Checked(setpriority(PRIO_PROCESS, 0, getpriority(PRIO_PROCESS, 0) + 1), "lower the priority");
  LimitProcessors(limits.Processors);
}

}  // namespace velmarion
