/*
 * Takes an exclusive flock on a file opened for that purpose; closing the descriptor gives it up.
 */
#include "platform/unFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <system_error>

namespace velmarion {
namespace {

bool Acquire(const TDescriptor& file, int flags) {
  while (flock(file.Get(), LOCK_EX | flags) != 0) {
    // Arises only with LOCK_NB, so Lock ignores the result. A wait broken by a signal (EINTR)
    // starts again.
    if (errno == EWOULDBLOCK) return false;
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "Can't take a file lock");
  }
  return true;
}

}  // namespace

TFileLock::TFileLock(const std::string& path)
    : File(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
  if (!File) throw std::system_error(errno, std::generic_category(), "Can't open " + path);
}

void TFileLock::Lock() { Acquire(File, 0); }

bool TFileLock::TryLock() { return Acquire(File, LOCK_NB); }

}  // namespace velmarion
