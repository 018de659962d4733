#include <gtest/gtest.h>

#include <array>
#include <future>
#include <thread>

#include "modules/web/unPageTurns.h"

namespace velmarion {
namespace {

using namespace std::chrono_literals;

TEST(PageTurns, GiveEachPersonHisShareAndTurnAwayWhoCannotWait) {
  TPageTurns turns({.InPagesEach = 2, .InPagesAll = 3, .WaitingEach = 1, .WaitingAll = 2});
  std::array<TPageTurn, 7> turn;
  EXPECT_EQ(turns.Ask(turn[0], "user 1"), TPageTurn::Taken);
  EXPECT_EQ(turns.Ask(turn[1], "user 1"), TPageTurn::Taken);
  EXPECT_EQ(turns.Ask(turn[2], "user 1"), TPageTurn::Waiting);  // beyond his share
  EXPECT_EQ(turns.Ask(turn[3], "user 1"), TPageTurn::None);     // and beyond what he may wait
  EXPECT_EQ(turns.Ask(turn[4], "127.0.0.2"), TPageTurn::Taken);
  EXPECT_EQ(turns.Ask(turn[5], "127.0.0.3"), TPageTurn::Waiting);  // beyond the site's

  // A place that is given back goes to whoever waits and has room in his share.
  turn[4].End();
  EXPECT_EQ(turn[2].State(), TPageTurn::Waiting);
  EXPECT_EQ(turn[5].State(), TPageTurn::Taken);
  turn[0].End();
  EXPECT_TRUE(turns.Await(turn[2], 0ms));
  EXPECT_FALSE(turns.Take(turn[6], "127.0.0.5", 0ms));
  for (auto& each : turn) each.End();
  EXPECT_EQ(turns.KnownPersons(), 0);
}

// Whoever asks when every place to wait is taken takes the newest wait of whoever holds the most, pages in progress and
// waits together, as long as that one still holds at least as much as he then does.
TEST(PageTurns, APersonWhoHoldsLessTakesTheWaitOfWhoeverHoldsMost) {
  TPageTurns turns({.InPagesEach = 2, .InPagesAll = 3, .WaitingEach = 3, .WaitingAll = 3});
  TPageTurn busy[3], school[3], user1[2], user2, user3;
  ASSERT_TRUE(turns.Take(busy[0], "127.0.0.2", 0ms) && turns.Take(busy[1], "127.0.0.2", 0ms));
  ASSERT_TRUE(turns.Take(busy[2], "user 1", 0ms));
  // Nobody else needs them: one address may take every place.
  for (TPageTurn& each : school) EXPECT_EQ(turns.Ask(each, "127.0.0.2"), TPageTurn::Waiting);
  // Holding 5 against 1, the school gives its newest to who has a page in progress already, and the next newest to
  // who has nothing at all.
  EXPECT_EQ(turns.Ask(user1[0], "user 1"), TPageTurn::Waiting);
  EXPECT_EQ(school[2].State(), TPageTurn::None);
  EXPECT_FALSE(turns.Await(school[2], 1h));
  EXPECT_EQ(turns.Ask(user2, "user 2"), TPageTurn::Waiting);
  EXPECT_EQ(school[1].State(), TPageTurn::None);
  EXPECT_FALSE(turns.Await(school[1], 1h));
  // Now the school holds 3 and user 1 would hold 3: nobody gives way to him, but the school does to user 3, who would
  // hold 1.
  EXPECT_EQ(turns.Ask(user1[1], "user 1"), TPageTurn::None);
  EXPECT_EQ(turns.Ask(user3, "user 3"), TPageTurn::Waiting);
  EXPECT_EQ(school[0].State(), TPageTurn::None);
  EXPECT_FALSE(turns.Await(school[0], 1h));
  // The places went in rotation: user 1 was first to wait and has room in his share.
  busy[0].End();
  EXPECT_EQ(user1[0].State(), TPageTurn::Taken);
  for (TPageTurn* each : {&busy[1], &busy[2], &user1[0], &user2, &user3}) each->End();
  EXPECT_EQ(turns.KnownPersons(), 0);
}

// B's first request waits behind A's first, and A's second behind B's first, however often A gave up before.
TEST(PageTurns, GoInRotationAndAWaitThatIsGivenUpLeavesNothingBehind) {
  TPageTurns turns({.InPagesEach = 2, .InPagesAll = 2, .WaitingEach = 2, .WaitingAll = 4});
  TPageTurn busy[2], a1, a2, b1;
  ASSERT_TRUE(turns.Take(busy[0], "user 1", 0ms) && turns.Take(busy[1], "user 1", 0ms));
  for (int given = 0; given < 3; ++given) {
    TPageTurn impatient;
    EXPECT_FALSE(turns.Take(impatient, "A", 0ms));
  }
  EXPECT_EQ(turns.Ask(a1, "A"), TPageTurn::Waiting);
  EXPECT_EQ(turns.Ask(b1, "B"), TPageTurn::Waiting);
  EXPECT_EQ(turns.Ask(a2, "A"), TPageTurn::Waiting);
  busy[0].End();
  EXPECT_EQ(a1.State(), TPageTurn::Taken);
  busy[1].End();
  EXPECT_EQ(b1.State(), TPageTurn::Taken);
  EXPECT_EQ(a2.State(), TPageTurn::Waiting);
  a1.End();
  EXPECT_EQ(a2.State(), TPageTurn::Taken);
  a2.End();
  b1.End();
  EXPECT_EQ(turns.KnownPersons(), 0);
}

TEST(PageTurns, WakeAThreadThatWaitsAMomentWhenItsTurnComes) {
  TPageTurns turns({.InPagesEach = 1, .InPagesAll = 1, .WaitingEach = 1, .WaitingAll = 1});
  TPageTurn first;
  ASSERT_TRUE(turns.Take(first, "127.0.0.2", 0ms));
  std::promise<void> asked;
  std::future<bool> taken = std::async(std::launch::async, [&] {
    TPageTurn second;
    const TPageTurn::TState state = turns.Ask(second, "user 1");
    asked.set_value();
    return state == TPageTurn::Waiting && turns.Await(second, 1h);
  });
  asked.get_future().wait();
  first.End();
  EXPECT_TRUE(taken.get());
  EXPECT_EQ(turns.KnownPersons(), 0);
}

}  // namespace
}  // namespace velmarion
