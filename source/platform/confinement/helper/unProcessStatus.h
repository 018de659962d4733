#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace velmarion {

// What /proc says of the process that a thread belongs to. The sizes are 0 for a thread that has exited.
struct TProcessStatus {
  pid_t ProcessId = 0;
  uint64_t HeldBytes = 0;  // resident, swapped out, or in page tables, which sparse mappings can inflate
  // Of those, the resident pages of files on a tmpfs that the process has mapped.
  uint64_t MappedFileBytes = 0;
  uint64_t DataBytes = 0;  // writable memory, touched or not
};

// Nothing when there is no such thread.
std::optional<TProcessStatus> ReadProcessStatus(pid_t thread);
// Of the files on `device` that `isOwn` picks by their inode, what the process has mapped and is resident; 0 when
// there is no such process. It reads the whole list of the process's mappings, so it is for when it matters.
uint64_t ReadMappedBytesOf(pid_t process, dev_t device, const std::function<bool(ino_t)>& isOwn);

}  // namespace velmarion
