#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "modules/core/unConfiguration.h"
#include "pages/community/session/unBrowserCookie.h"
#include "pages/community/session/unSignInGuard.h"
#include "support/unTemporaryDirectory.h"

namespace velmarion {
namespace {

using namespace std::chrono_literals;

const TDateTime Start = TDateTime::FromCalendar({2026, 3, 1, 10});
const std::string Home = TSignInGuard::Machine("10.0.0.1");

constexpr int Tries = TSignInGuard::Plain.Tries;
constexpr TSignInBudget Pictures = TSignInGuard::Pictures;

std::string Machine(const std::string& address) { return TSignInGuard::Machine(address); }

TEST(SignInGuard, GivesAFewTriesAtOnceThenOneForEachPeriod) {
  TSignInGuard guard;
  for (int i = 0; i < Tries; ++i) EXPECT_EQ(guard.Take(7, Home, Start), 0ms) << i;
  const struct {
    TTimeSpan After;
    TTimeSpan Wait;
  } cases[] = {{0s, 15s}, {10s, 5s}, {10s, 5s}, {15s, 0ms}, {15s, 15s}, {16s, 14s}, {30s, 0ms}};
  for (const auto& [after, wait] : cases) EXPECT_EQ(guard.Take(7, Home, Start + after), wait) << after.count();

  // A refused try is not counted, and after a long pause all are back.
  const TDateTime later = Start + 30s + Tries * TSignInGuard::Plain.Period;
  for (int i = 0; i < Tries; ++i) EXPECT_EQ(guard.Take(7, Home, later), 0ms) << i;
  EXPECT_GT(guard.Take(7, Home, later), 0ms);
}

TEST(SignInGuard, KeepsEachAccountAndAddressApart) {
  TSignInGuard guard;
  for (int i = 0; i < Tries; ++i) (void)guard.Take(7, Home, Start);
  EXPECT_GT(guard.Take(7, Home, Start), 0ms);
  EXPECT_EQ(guard.Take(7, Machine("10.0.0.2"), Start), 0ms);
  EXPECT_EQ(guard.Take(8, Home, Start), 0ms);
  guard.Forget(7, Home);
  EXPECT_EQ(guard.Take(7, Home, Start), 0ms);

  // Another address of the same IPv6 network is the same machine.
  for (int i = 0; i < Tries; ++i) (void)guard.Take(7, Machine("2001:db8::" + std::to_string(i + 1)), Start);
  EXPECT_GT(guard.Take(7, Machine("2001:db8::ffff:1"), Start), 0ms);
  EXPECT_EQ(guard.Take(7, Machine("2001:db8:0:1::1"), Start), 0ms);
}

TEST(SignInGuard, ForgetsOthersBeforeTheAccountThatIsGuessed) {
  TSignInGuard guard;
  for (int i = 0; i <= Tries; ++i) (void)guard.Take(7, Home, Start);
  for (std::size_t i = 0; i < 2 * TSignInGuard::MaxKeys; ++i) {
    EXPECT_EQ(guard.Take(8, Machine("10.1." + std::to_string(i)), Start + 1s), 0ms);
    ASSERT_LE(guard.KeyCount(), TSignInGuard::MaxKeys);
  }
  EXPECT_GT(guard.Take(7, Home, Start + 1s), 0ms);
}

TEST(ShownPictures, KeepsTheLastPictureOfEachAccountAndAddressWithinBoundedRoom) {
  TShownPictures shown;
  shown.Remember(7, "10.0.0.1", 1);
  shown.Remember(7, "10.0.0.1", 2);
  shown.Remember(8, "10.0.0.1", 3);
  shown.Remember(7, "10.0.0.2", 4);
  EXPECT_EQ(shown.Shown(7, "10.0.0.1"), 2);
  EXPECT_EQ(shown.Shown(8, "10.0.0.1"), 3);
  EXPECT_EQ(shown.Shown(7, "10.0.0.2"), 4);
  EXPECT_EQ(shown.Shown(8, "10.0.0.2"), std::nullopt);

  // Account 7 is shown a new picture at the first address again, so that account 8's is the one remembered longest ago
  // when room is made.
  shown.Remember(7, "10.0.0.1", 5);
  for (std::size_t i = 0; shown.KeyCount() < TSignInGuard::MaxKeys; ++i) shown.Remember(9, std::to_string(i), 6);
  shown.Remember(10, "10.0.0.1", 7);
  EXPECT_EQ(shown.KeyCount(), TSignInGuard::MaxKeys);
  EXPECT_EQ(shown.Shown(8, "10.0.0.1"), std::nullopt);
  EXPECT_EQ(shown.Shown(7, "10.0.0.1"), 5);
  EXPECT_EQ(shown.Shown(10, "10.0.0.1"), 7);

  // Shown again as often as it may be drawn, with the first showing counted.
  EXPECT_EQ(shown.ShowAgain(10, "10.0.0.1", 3), 7);
  EXPECT_EQ(shown.ShowAgain(10, "10.0.0.1", 3), 7);
  EXPECT_EQ(shown.ShowAgain(10, "10.0.0.1", 3), std::nullopt);
  EXPECT_EQ(shown.ShowAgain(11, "10.0.0.1", 3), std::nullopt);
}

// Tries at the password of account 7 as the sign-in page takes them, with the cookies that the site itself gives; the
// key that signs those lies in a directory of the test's own.
class SignInTry : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static const TTemporaryDirectory root;
    Configuration.RootDirectory = root.Path();
  }

  TSignInTry Try(std::string_view cookie, std::string_view address = "10.0.0.1") {
    return {7, cookie, address, Plain, Pictured};
  }

  void SpendTheMachinesTries() {
    for (int i = 0; i < Tries; ++i) ASSERT_EQ(Try("").Take(Start, false), 0ms) << i;
  }

  TSignInGuard Plain;
  TSignInGuard Pictured{Pictures};
};

TEST_F(SignInTry, LetsABrowserThatSignedInBeforeThroughWhileItsMachineIsHeld) {
  const std::string cookie = MakeBrowserCookie(7).value();
  SpendTheMachinesTries();
  TSignInTry fresh = Try("");
  EXPECT_GT(fresh.Take(Start, false), 0ms);
  EXPECT_TRUE(fresh.WantsPicture());

  TSignInTry browser = Try(cookie);
  EXPECT_EQ(browser.Take(Start, false), 0ms);
  EXPECT_EQ(browser.Browser(), cookie.substr(0, cookie.find('.')));
  // Also from elsewhere; its own slips hold it alone, and no picture lets them past.
  for (int i = 1; i < Tries; ++i) EXPECT_EQ(Try(cookie, "10.9.9.9").Take(Start, false), 0ms) << i;
  TSignInTry slipped = Try(cookie);
  EXPECT_GT(slipped.Take(Start, true), 0ms);
  EXPECT_FALSE(slipped.WantsPicture());

  // A cookie that the site did not give for this account counts as none.
  std::string changed = cookie;
  changed.back() = changed.back() == '0' ? '1' : '0';
  for (const std::string& forged : {changed, MakeBrowserCookie(8).value(), cookie.substr(0, cookie.find('.'))}) {
    TSignInTry attempt = Try(forged);
    EXPECT_GT(attempt.Take(Start, false), 0ms) << forged;
    EXPECT_EQ(attempt.Browser(), std::nullopt) << forged;
  }
}

TEST_F(SignInTry, LetsAPictureReadBackPastAHeldMachineAsOftenAsItsOwnBudgetAllows) {
  // Where the machine is not held, a sign-in gives its tries back.
  for (int i = 1; i < Tries; ++i) ASSERT_EQ(Try("").Take(Start, false), 0ms);
  TSignInTry owner = Try("");
  EXPECT_EQ(owner.Take(Start, true), 0ms);
  owner.Succeeded();
  SpendTheMachinesTries();

  for (int i = 0; i < Pictures.Tries; ++i) {
    TSignInTry read = Try("");
    EXPECT_EQ(read.Take(Start, true), 0ms) << i;
    read.Succeeded();
  }
  TSignInTry more = Try("");
  EXPECT_EQ(more.Take(Start + 1s, true), Pictures.Period - 1s);
  EXPECT_TRUE(more.WantsPicture());
  // Those who got in by pictures gave the machine nothing back.
  EXPECT_GT(Try("").Take(Start + 1s, false), 0ms);
  EXPECT_EQ(Try("").Take(Start + Pictures.Period, true), 0ms);
  EXPECT_GT(Try("").Take(Start + Pictures.Period, true), 0ms);
}

}  // namespace
}  // namespace velmarion
