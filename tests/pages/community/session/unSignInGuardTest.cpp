#include <gtest/gtest.h>

#include <string>

#include "pages/community/session/unSignInGuard.h"

namespace velmarion {
namespace {

using namespace std::chrono_literals;

const TDateTime Start = TDateTime::FromCalendar({2026, 3, 1, 10});
const std::string Home = TSignInGuard::Machine("10.0.0.1");

std::string Machine(const std::string& address) { return TSignInGuard::Machine(address); }

TEST(SignInGuard, GivesAFewTriesAtOnceThenOneForEachPeriod) {
  TSignInGuard guard;
  for (int i = 0; i < TSignInGuard::Tries; ++i) EXPECT_EQ(guard.Take(7, Home, Start), 0ms) << i;
  const struct {
    TTimeSpan After;
    TTimeSpan Wait;
  } cases[] = {{0s, 15s}, {10s, 5s}, {10s, 5s}, {15s, 0ms}, {15s, 15s}, {16s, 14s}, {30s, 0ms}};
  for (const auto& [after, wait] : cases) EXPECT_EQ(guard.Take(7, Home, Start + after), wait) << after.count();

  // A refused try is not counted, and after a long pause all are back.
  const TDateTime later = Start + 30s + TSignInGuard::Tries * TSignInGuard::Period;
  for (int i = 0; i < TSignInGuard::Tries; ++i) EXPECT_EQ(guard.Take(7, Home, later), 0ms) << i;
  EXPECT_GT(guard.Take(7, Home, later), 0ms);
}

TEST(SignInGuard, KeepsEachAccountAndAddressApart) {
  TSignInGuard guard;
  for (int i = 0; i < TSignInGuard::Tries; ++i) (void)guard.Take(7, Home, Start);
  EXPECT_GT(guard.Take(7, Home, Start), 0ms);
  EXPECT_EQ(guard.Take(7, Machine("10.0.0.2"), Start), 0ms);
  EXPECT_EQ(guard.Take(8, Home, Start), 0ms);
  guard.Forget(7, Home);
  EXPECT_EQ(guard.Take(7, Home, Start), 0ms);

  // Another address of the same IPv6 network is the same machine.
  for (int i = 0; i < TSignInGuard::Tries; ++i)
    (void)guard.Take(7, Machine("2001:db8::" + std::to_string(i + 1)), Start);
  EXPECT_GT(guard.Take(7, Machine("2001:db8::ffff:1"), Start), 0ms);
  EXPECT_EQ(guard.Take(7, Machine("2001:db8:0:1::1"), Start), 0ms);
}

TEST(SignInGuard, GivesABrowserABudgetThatTheTriesOfItsMachineLeave) {
  TSignInGuard guard;
  const std::string browser = TSignInGuard::Browser("5eed");
  for (int i = 0; i <= TSignInGuard::Tries; ++i) (void)guard.Take(7, Home, Start);
  EXPECT_GT(guard.Take(7, Home, Start), 0ms);
  for (int i = 0; i < TSignInGuard::Tries; ++i) EXPECT_EQ(guard.Take(7, browser, Start), 0ms) << i;
  EXPECT_GT(guard.Take(7, browser, Start), 0ms);
  EXPECT_EQ(guard.Take(7, TSignInGuard::Browser("5eee"), Start), 0ms);

  // A name that looks like an address is still the browser's own.
  for (int i = 0; i <= TSignInGuard::Tries; ++i) (void)guard.Take(7, TSignInGuard::Browser("10.0.0.9"), Start);
  EXPECT_EQ(guard.Take(7, Machine("10.0.0.9"), Start), 0ms);
}

TEST(SignInGuard, ForgetsOthersBeforeTheAccountThatIsGuessed) {
  TSignInGuard guard;
  for (int i = 0; i <= TSignInGuard::Tries; ++i) (void)guard.Take(7, Home, Start);
  for (std::size_t i = 0; i < 2 * TSignInGuard::MaxKeys; ++i) {
    EXPECT_EQ(guard.Take(8, Machine("10.1." + std::to_string(i)), Start + 1s), 0ms);
    ASSERT_LE(guard.KeyCount(), TSignInGuard::MaxKeys);
  }
  EXPECT_GT(guard.Take(7, Home, Start + 1s), 0ms);
}

}  // namespace
}  // namespace velmarion
