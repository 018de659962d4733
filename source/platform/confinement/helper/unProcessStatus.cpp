#include "platform/confinement/helper/unProcessStatus.h"

#include <fcntl.h>
#include <sys/sysmacros.h>

#include <cstdio>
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

uint64_t ReadMappedBytesOf(pid_t process, dev_t device, const std::function<bool(ino_t)>& isOwn) {
  const TDescriptor file(open(("/proc/" + std::to_string(process) + "/smaps").c_str(), O_RDONLY | O_CLOEXEC));
  std::string text;
  if (!file || !file.ReadAll(text)) return 0;
  // Each mapping is a line of its range, device and inode, then lines of its sizes. The kernel escapes a line break in
  // a file's name, so no name can pass for a line of its own.
  uint64_t bytes = 0;
  bool own = false;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    unsigned major = 0;
    unsigned minor = 0;
    unsigned long inode = 0;
    if (std::sscanf(line.c_str(), "%*x-%*x %*s %*x %x:%x %lu", &major, &minor, &inode) == 3) {
      own = inode != 0 && makedev(major, minor) == device && isOwn(inode);
    } else if (own && line.starts_with("Rss:")) {
      bytes += NumberAfter("\n" + line, "\nRss:") * Kilobyte;
    }
  }
  return bytes;
}

}  // namespace velmarion
