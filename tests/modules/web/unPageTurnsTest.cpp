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
  std::array<TPageTurn, 8> turn;
  EXPECT_EQ(turns.Ask(turn[0], "user 1"), TPageTurn::Taken);
  EXPECT_EQ(turns.Ask(turn[1], "user 1"), TPageTurn::Taken);
  EXPECT_EQ(turns.Ask(turn[2], "user 1"), TPageTurn::Waiting);  // beyond his share
  EXPECT_EQ(turns.Ask(turn[3], "user 1"), TPageTurn::None);     // and beyond what he may wait
  EXPECT_EQ(turns.Ask(turn[4], "127.0.0.2"), TPageTurn::Taken);
  EXPECT_EQ(turns.Ask(turn[5], "127.0.0.3"), TPageTurn::Waiting);  // beyond the site's
  EXPECT_EQ(turns.Ask(turn[6], "127.0.0.2"), TPageTurn::None);     // beyond what all may wait

  // A place that is given back goes to whoever waits and has room in his share.
  turn[4].End();
  EXPECT_EQ(turn[2].State(), TPageTurn::Waiting);
  EXPECT_EQ(turn[5].State(), TPageTurn::Taken);
  turn[0].End();
  EXPECT_TRUE(turns.Await(turn[2], 0ms));
  // Who has his whole share waits the moment, and any other the longest wait.
  EXPECT_FALSE(turns.Take(turn[7], "user 1", 0ms, 1h));
  EXPECT_FALSE(turns.Take(turn[7], "127.0.0.5", 1h, 0ms));
  for (auto& each : turn) each.End();
  EXPECT_EQ(turns.KnownPersons(), 0);
}

// Machines that keep asking beyond their shares fill the places to wait; a person with nothing in progress still
// finds one, and the machine with the most pages in progress is turned away in his place.
TEST(PageTurns, APersonWithNothingInProgressTakesTheWaitOfWhoeverHasMost) {
  TPageTurns turns({.InPagesEach = 2, .InPagesAll = 3, .WaitingEach = 2, .WaitingAll = 2});
  TPageTurn busy[3], waits[2], honest, another;
  ASSERT_TRUE(turns.Take(busy[0], "127.0.0.2", 0ms, 0ms) && turns.Take(busy[1], "127.0.0.2", 0ms, 0ms));
  ASSERT_TRUE(turns.Take(busy[2], "127.0.0.3", 0ms, 0ms));
  EXPECT_EQ(turns.Ask(waits[0], "127.0.0.3"), TPageTurn::Waiting);
  EXPECT_EQ(turns.Ask(waits[1], "127.0.0.2"), TPageTurn::Waiting);
  EXPECT_EQ(turns.Ask(honest, "user 1"), TPageTurn::Waiting);
  EXPECT_EQ(waits[1].State(), TPageTurn::None);
  EXPECT_FALSE(turns.Await(waits[1], 1h));
  EXPECT_EQ(waits[0].State(), TPageTurn::Waiting);
  // Nobody who waits has pages in progress but 127.0.0.3, whose wait goes too; then there is no room.
  EXPECT_EQ(turns.Ask(another, "user 2"), TPageTurn::Waiting);
  EXPECT_EQ(waits[0].State(), TPageTurn::None);
  TPageTurn last;
  EXPECT_EQ(turns.Ask(last, "user 3"), TPageTurn::None);
  busy[0].End();
  EXPECT_EQ(honest.State(), TPageTurn::Taken);
  for (TPageTurn* each : {&busy[1], &busy[2], &waits[0], &honest, &another}) each->End();
  EXPECT_EQ(turns.KnownPersons(), 0);
}

// B's first request waits behind A's first, and A's second behind B's first, however often A gave up before.
TEST(PageTurns, GoInRotationAndAWaitThatIsGivenUpLeavesNothingBehind) {
  TPageTurns turns({.InPagesEach = 2, .InPagesAll = 2, .WaitingEach = 2, .WaitingAll = 4});
  TPageTurn busy[2], a1, a2, b1;
  ASSERT_TRUE(turns.Take(busy[0], "user 1", 0ms, 0ms) && turns.Take(busy[1], "user 1", 0ms, 0ms));
  for (int given = 0; given < 3; ++given) {
    TPageTurn impatient;
    EXPECT_FALSE(turns.Take(impatient, "A", 0ms, 0ms));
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
  ASSERT_TRUE(turns.Take(first, "127.0.0.2", 0ms, 0ms));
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
