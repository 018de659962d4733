// The seccomp filter of every program. A call is allowed, or handed to the tracer, or fails with ENOSYS as if the
// kernel lacked it; so a call that is newer than this list is refused too.
#pragma once

#include <linux/filter.h>

#include <cstdint>
#include <vector>

namespace velmarion {

// Smaller mappings are not worth a trace stop: they are charged when they become resident.
constexpr uint64_t LargeMappingBytes = 32 << 20;
// All that a pipe can hold, since none may grow beyond the size that the kernel gives it.
constexpr uint64_t PipeBytes = 16 << 12;

class TFilter {
 public:
  // Compiling takes longer than a whole short run, so the helper does it once.
  TFilter();

  // For the calling process and all that it starts, irrevocably.
  void Install() const;

 private:
  std::vector<sock_filter> Program;
};

}  // namespace velmarion
