#include "platform/confinement/helper/unProcessStatus.h"

#include <fcntl.h>

#include <cstdlib>
#include <string>

#include "platform/unDescriptor.h"

namespace velmarion {

namespace {

constexpr uint64_t Kilobyte = 1024;

// A label starts with its line break, which a program cannot forge: the kernel escapes it in a thread's name.
uint64_t NumberAfter(const std::string& text, std::string_view label) {
  const size_t found = text.find(label);
  return found == std::string::npos ? 0 : std::strtoull(text.c_str() + found + label.size(), nullptr, 10);
}

}  // namespace

std::optional<TProcessStatus> ReadProcessStatus(pid_t thread) {
  const TDescriptor file(open(("/proc/" + std::to_string(thread) + "/status").c_str(), O_RDONLY | O_CLOEXEC));
  std::string text;
  if (!file || !file.ReadAll(text)) return std::nullopt;
  const auto size = [&](std::string_view label) { return NumberAfter(text, label) * Kilobyte; };
  return TProcessStatus{.ProcessId = static_cast<pid_t>(NumberAfter(text, "\nTgid:")),
                        .HeldBytes = size("\nVmRSS:") + size("\nVmSwap:") + size("\nVmPTE:"),
                        .MappedFileBytes = size("\nRssShmem:"),
                        .DataBytes = size("\nVmData:")};
}

}  // namespace velmarion
