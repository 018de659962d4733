/*
 * Checks that two lock objects on one path exclude each other even within one process, and that
 * destroying the holder frees the lock.
 */
#include <gtest/gtest.h>

#include <optional>
#include <system_error>

#include "platform/unFileLock.h"
#include "support/unTemporaryDirectory.h"

namespace velmarion {
namespace {

TEST(FileLock, HasOneHolderAtATime) {
  const TTemporaryDirectory directory;
  std::optional<TFileLock> first(directory / "lock");
  TFileLock second(directory / "lock");

  first->Lock();
  EXPECT_FALSE(second.TryLock());
  first.reset();
  EXPECT_TRUE(second.TryLock());

  EXPECT_THROW(TFileLock(directory / "missing/lock"), std::system_error);
}

}  // namespace
}  // namespace velmarion
