/*
 * Four threads at once write to one log and pass through one semaphore. The log test points the
 * global Configuration at a temporary directory and resets it afterwards; the semaphore test
 * guards a plain counter.
 */
#include <gtest/gtest.h>

#include <thread>

#include "modules/core/text/unText.h"
#include "modules/core/unConfiguration.h"
#include "modules/core/unLog.h"
#include "modules/core/unSyncSemaphore.h"
#include "platform/unFiles.h"
#include "support/unTemporaryDirectory.h"

namespace velmarion {
namespace {

void OnFourThreads(auto work) {
  std::vector<std::jthread> threads(4);
  // A jthread joins when it is destroyed, so all the work is done when this function returns.
  for (auto& thread : threads) thread = std::jthread(work);
}

TEST(Logs, TakeWholeLinesFromEveryThreadAndNeverFail) {
  const TTemporaryDirectory root;
  Configuration.RootDirectory = root / "missing/";
  // The directory doesn't exist, so this entry is lost, and the caller must not notice.
  WriteErrorLog("lost");
  Configuration.RootDirectory = root.Path();
  OnFourThreads([] { WriteProduceLog("сбой"); });
  Configuration = {};

  const std::string log = ReadFile(root / "!produce.txt").value_or("");
  const auto lines = Split(log, '\n');
  // Four lines and the empty piece after the last line break.
  ASSERT_EQ(lines.size(), 5);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(lines[i].ends_with(": сбой\r") && lines[i].find('.') == 2) << lines[i];
  EXPECT_FALSE(FileExists(root / "!!!error.txt"));
}

TEST(Semaphore, OfOneAdmitsOneThreadAtATime) {
  TSyncSemaphore semaphore(1);
  int count = 0;
  OnFourThreads([&] {
    for (int turn = 0; turn < 50; ++turn) {
      const std::lock_guard lock(semaphore);
      const int seen = count;
      // Yielding between the read and the write gives a second thread, if one were admitted, time
      // to spoil the count of 4 * 50.
      std::this_thread::yield();
      count = seen + 1;
    }
  });
  EXPECT_EQ(count, 200);
}

}  // namespace
}  // namespace velmarion
