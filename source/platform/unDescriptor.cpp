/*
 * Closes the owned descriptor and moves whole byte strings through it, looping because one read or
 * write may handle only a part, and repeating calls that a signal interrupts.
 */
#include "platform/unDescriptor.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace velmarion {

TDescriptor::~TDescriptor() {
  if (Number >= 0) close(Number);
}

bool TDescriptor::ReadAll(std::string& bytes, size_t limit) const {
  std::array<char, 16384> buffer;
  while (bytes.size() < limit) {
    const ssize_t count =
        TEMP_FAILURE_RETRY(read(Number, buffer.data(), std::min(buffer.size(), limit - bytes.size())));
    // Zero is the end of the file, a success; what was read before a failure stays in `bytes`.
    if (count <= 0) return count == 0;
    bytes.append(buffer.data(), count);
  }
  return true;
}

bool TDescriptor::WriteAll(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(Number, bytes.data(), bytes.size()));
    if (count < 0) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

}  // namespace velmarion
