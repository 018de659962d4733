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

  TSignInTry Try(std::string_view cookie, std::string_view address = "10.0.0.1", int userId = 7) {
    return {userId, cookie, address, Plain, Pictured, Machines};
  }

  TTimeSpan Wait(std::string_view cookie, TDateTime now, bool pictureRead = false) {
    return Try(cookie).Take(now, pictureRead).Wait;
  }

  void SpendTheMachinesTries() {
    for (int i = 0; i < Tries; ++i) ASSERT_EQ(Wait("", Start), 0ms) << i;
  }

  TSignInGuard Plain;
  TSignInGuard Pictured{Pictures};
  TSignInGuard Machines{TSignInGuard::Machines};
};

TEST_F(SignInTry, LetsABrowserThatSignedInBeforeThroughWhileItsMachineIsHeld) {
  const std::string cookie = MakeBrowserCookie(7).value();
  SpendTheMachinesTries();
  TSignInTry fresh = Try("");
  EXPECT_GT(fresh.Take(Start, false).Wait, 0ms);
  EXPECT_TRUE(fresh.WantsPicture());

  TSignInTry browser = Try(cookie);
  EXPECT_EQ(browser.Take(Start, false).Wait, 0ms);
  EXPECT_EQ(browser.Browser(), cookie.substr(0, cookie.find('.')));
  // Also from elsewhere; its own slips hold it alone, and no picture lets them past.
  for (int i = 1; i < Tries; ++i) EXPECT_EQ(Try(cookie, "10.9.9.9").Take(Start, false).Wait, 0ms) << i;
  TSignInTry slipped = Try(cookie);
  EXPECT_GT(slipped.Take(Start, true).Wait, 0ms);
  EXPECT_FALSE(slipped.WantsPicture());

  // A cookie that the site did not give for this account counts as none.
  std::string changed = cookie;
  changed.back() = changed.back() == '0' ? '1' : '0';
  for (const std::string& forged : {changed, MakeBrowserCookie(8).value(), cookie.substr(0, cookie.find('.'))}) {
    TSignInTry attempt = Try(forged);
    EXPECT_GT(attempt.Take(Start, false).Wait, 0ms) << forged;
    EXPECT_EQ(attempt.Browser(), std::nullopt) << forged;
  }
}

TEST_F(SignInTry, LetsAPictureReadBackPastAHeldMachineAsOftenAsItsOwnBudgetAllows) {
  // Where the machine is not held, a sign-in gives its tries back.
  for (int i = 1; i < Tries; ++i) ASSERT_EQ(Wait("", Start), 0ms);
  TSignInTry owner = Try("");
  EXPECT_EQ(owner.Take(Start, true).Wait, 0ms);
  owner.Succeeded();
  SpendTheMachinesTries();

  for (int i = 0; i < Pictures.Tries; ++i) {
    TSignInTry read = Try("");
    EXPECT_EQ(read.Take(Start, true).Wait, 0ms) << i;
    read.Succeeded();
  }
  // Those who got in by pictures gave the account's budget nothing back.
  EXPECT_GT(Wait("", Start + 1s), 0ms);
  EXPECT_EQ(Wait("", Start + Pictures.Period, true), 0ms);
  EXPECT_GT(Wait("", Start + Pictures.Period, true), 0ms);
}

TEST_F(SignInTry, GivesAHeldPictureATurnThatNobodyElseTakes) {
  SpendTheMachinesTries();
  for (int i = 0; i < Pictures.Tries; ++i) ASSERT_EQ(Wait("", Start, true), 0ms) << i;

  // The owner's picture is due in one period; one who tries the moment it is free is given the next, and so on.
  const TSignInTry::TAnswer owner = Try("").Take(Start + 1s, true);
  EXPECT_EQ(owner.Wait, Pictures.Period - 1s);
  ASSERT_TRUE(owner.Turn);
  const TSignInTry::TAnswer guesser = Try("").Take(*owner.Turn, true);
  EXPECT_EQ(guesser.Wait, Pictures.Period);
  EXPECT_GT(Wait("", *owner.Turn, true), Pictures.Period);

  // A turn lets its try through when it is due, and not before.
  EXPECT_EQ(Try("").Take(*owner.Turn - 1s, true, owner.Turn).Wait, 1s);
  TSignInTry due = Try("");
  EXPECT_EQ(due.Take(*owner.Turn, true, owner.Turn).Wait, 0ms);

  // No turn lies more than a minute away.
  std::optional<TDateTime> last = guesser.Turn;
  for (int i = 0; i < 2 * (TSignInGuard::TurnsAhead / Pictures.Period); ++i) {
    const TSignInTry::TAnswer answer = Try("").Take(*owner.Turn, true);
    ASSERT_LE(answer.Wait, TSignInGuard::TurnsAhead) << i;
    if (answer.Turn) last = answer.Turn;
  }
  EXPECT_LE(*last, *owner.Turn + TSignInGuard::TurnsAhead);
}

TEST_F(SignInTry, HoldsAMachineToItsBudgetAtAllAccountsTogether) {
  const TSignInBudget budget = TSignInGuard::Machines;
  for (int account = 1; account <= budget.Tries; ++account) {
    ASSERT_EQ(Try("", "10.0.0.1", account).Take(Start, false).Wait, 0ms) << account;
  }
  // A held account's try gives back what the account's budget took, and no picture lets it past; it gets a turn.
  TSignInTry next = Try("", "10.0.0.1", 100);
  EXPECT_EQ(next.Take(Start, false).Wait, budget.Period);
  EXPECT_TRUE(next.WantsPicture());
  const TSignInTry::TAnswer read = Try("", "10.0.0.1", 100).Take(Start, true);
  EXPECT_EQ(read.Wait, budget.Period);
  EXPECT_TRUE(read.Turn);
  EXPECT_EQ(Try("", "10.0.0.2", 100).Take(Start, false).Wait, 0ms);

  // A right password gives its try back, and a browser that signed in before spends none.
  TSignInTry owner = Try("", "10.0.0.1", 101);
  ASSERT_EQ(owner.Take(Start + 2 * budget.Period, false).Wait, 0ms);
  owner.Succeeded();
  EXPECT_EQ(Try("", "10.0.0.1", 102).Take(Start + 2 * budget.Period, false).Wait, 0ms);
  EXPECT_GT(Try("", "10.0.0.1", 103).Take(Start + 2 * budget.Period, false).Wait, 0ms);
  EXPECT_EQ(Try(MakeBrowserCookie(7).value()).Take(Start + 2 * budget.Period, false).Wait, 0ms);
}

TEST(Turns, BelongToOnePictureAndAccountAndAnswerOnce) {
  TTurns turns;
  turns.Give(1, 7, Start);
  turns.Give(2, 7, Start + 1s);
  EXPECT_EQ(turns.Take(1, 8), std::nullopt);
  EXPECT_EQ(turns.Take(1, 7), std::nullopt);
  EXPECT_EQ(turns.Take(2, 7), Start + 1s);
  EXPECT_EQ(turns.Take(2, 7), std::nullopt);
  for (int id = 0; id < int(TSignInGuard::MaxKeys) + 10; ++id) turns.Give(id, 7, Start + std::chrono::seconds(id));
  EXPECT_EQ(turns.Count(), TSignInGuard::MaxKeys);
  EXPECT_EQ(turns.Take(0, 7), std::nullopt);
}

}  // namespace
}  // namespace velmarion
