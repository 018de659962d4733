/*
 * Checks the entity packs and rows in memory: ranking, snapshots, linked objects, copying, contest
 * phases, time limits, titles and rights. The fixture gives each test its own Recycle, from which
 * packs and rows are built, and one fixed start time. The global Configuration is shared by all
 * the tests.
 */
#include <gtest/gtest.h>

#include "modules/core/entities/unGatherers.h"
#include "modules/core/unConfiguration.h"
#include "modules/core/unData.h"
#include "modules/core/unRecycleMemoryStream.h"

namespace velmarion {
namespace {

using namespace std::chrono_literals;

template <class T>
std::vector<int> Ids(const TObjectsPack<T>& pack) {
  std::vector<int> ids;
  for (const T& item : pack) ids.push_back(item.FID);
  return ids;
}

class Entities : public testing::Test {
 protected:
  // Undoes changes to the global settings, so that a machine factor set in one test does not reach
  // the next.
  ~Entities() override { Configuration = {}; }

  TRecycle Recycle;
  const TDateTime Start = TDateTime::FromCalendar({2026, 3, 1, 10, 7});
};

TEST_F(Entities, UsersRankBySolvedThenPenaltyThenId) {
  TUsersPack users(Recycle);
  // User 2 leads with two solved in spite of 90 minutes; 3 and 4 tie and go by id; 1 comes last
  // with 6 minutes against 5.
  for (const auto& [id, accepts, penalty] : {std::tuple(4, 1, 5min), {3, 1, 5min}, {2, 2, 90min}, {1, 1, 6min}}) {
    TUser& user = users.AddNew();
    std::tie(user.FID, user.ScoreAccepts, user.ScorePenalty) = std::tuple(id, accepts, penalty);
  }
  users.Sort(CompareUsersByScore);
  EXPECT_EQ(Ids(users), (std::vector{2, 3, 4, 1}));
  EXPECT_THROW(users.Items(4), std::out_of_range);
  EXPECT_THROW(users.Delete(-1), std::out_of_range);
}

TEST_F(Entities, CellsSurviveASnapshotAndAreFoundAgain) {
  TProblemWatchesPack cells(Recycle);
  for (int id = 0; id < 6; ++id) {
    TProblemWatch& cell = cells.AddNew();
    // Ids 0 to 5 give each pair of problem 0 or 1 and author 0 to 2 once: id 5 is problem 1,
    // author 2.
    std::tie(cell.FID, cell.FPROBLEMID, cell.FAUTHORID, cell.ScoreRejects) = std::tuple(id, id % 2, id / 2, id + 1);
    cell.ScoreAcceptTime = Start;
  }
  TRecycleMemoryStream snapshot(Recycle);
  snapshot.WritePack(cells);
  ASSERT_EQ(snapshot.Data.size(), 32 + 6 * 52);
  // Looks 24 bytes into the second record, after the 32-byte header and one 52-byte record. That
  // cell has id 1 and so 2 rejects.
  EXPECT_EQ(snapshot.Data[32 + 52 + 24], 2);
  EXPECT_EQ(Recycle.Count(), 6) << "a cell must not bring its links into being";

  // These 11 bytes are less than a record, and reading must pass over them.
  snapshot.Data += "torn record";
  snapshot.ReadPack(cells);
  cells.SortByPIDAID();
  // Both keys descend: problem 1 with authors 2, 1, 0, then problem 0 likewise.
  ASSERT_EQ(Ids(cells), (std::vector{5, 3, 1, 4, 2, 0}));
  for (TProblemWatch& cell : cells) EXPECT_EQ(cells.FindByPIDAID(cell.FID % 2, cell.FID / 2), &cell);
  EXPECT_EQ(cells.FindByPIDAID(0, 3), nullptr);
  EXPECT_EQ(cells.Items(0).ScoreAcceptTime, Start);

  // Spoils one byte of the header. The pack must keep its sorted rows, with 5 still first.
  snapshot.Data[18] = 's';
  snapshot.ReadPack(cells);
  EXPECT_EQ(cells.Items(0).FID, 5) << "what is no snapshot leaves the pack alone";
}

TEST_F(Entities, GatherersHandOutTheParentsOwnLinks) {
  TTopicsPack topics(Recycle);
  TTopic& topic = topics.AddNew();
  std::tie(topic.FID, topic.FFIRSTREPLYID, topic.FLASTREPLYID, topic.LastReply->FAUTHORID) = std::tuple(1, 2, 3, 4);
  const TTopicRepliesPack& replies = CollectTopicReplies(topics);
  EXPECT_EQ(Ids(replies), (std::vector{2, 3}));
  // Addresses are compared, because the gathered pack must hold the topic's own objects: filling
  // it then fills the topic.
  EXPECT_EQ(&CollectReplyAuthors(replies).Items(1), &*topic.LastReply->Author);
  EXPECT_EQ(topic.LastReply->Author->FID, 4);
  CollectTopicWatches(topics, TUser(Recycle, 9));
  EXPECT_EQ(std::pair(topic.Watch->FTOPICID, topic.Watch->FAUTHORID), std::pair(1, 9));
}

TEST_F(Entities, ACopyIsDeepAndAnUnusedLinkCopiesAsEmpty) {
  TTopic source(Recycle, 5);
  source.FirstReply->Author->FNAME = "Ann";
  source.FirstReply->Author->ScoreAccepts = 3;
  TTopic dest(Recycle);
  dest.Watch->FREPLIESCOUNT = 8;
  source.CopyTo(dest);
  source.FirstReply->Author->FNAME = "Bob";
  // The later renaming to "Bob" must not show in the copy. The author's score of 3 is not copied,
  // and the target's old watch count of 8 is cleared, as the source never used its watch.
  EXPECT_EQ(dest.FID, 5);
  EXPECT_EQ(dest.FirstReply->Author->FNAME, "Ann");
  EXPECT_EQ(dest.FirstReply->Author->ScoreAccepts, 0);
  EXPECT_EQ(dest.Watch->FREPLIESCOUNT, 0);
}

TEST_F(Entities, ABoundaryBelongsToTheLaterPhase) {
  TContest contest(Recycle);
  std::tie(contest.FSTARTED, contest.FFREEZED, contest.FFINISHED) = std::tuple(Start, Start + 1h, Start + 2h);
  EXPECT_EQ(contest.GetPhase(Start - 1ms), TContestPhase::NotStarted);
  // The moments of start, freeze and finish give phases 1, 2 and 3.
  for (const int hour : {0, 1, 2}) EXPECT_EQ(contest.GetPhase(Start + hour * 1h), TContestPhase{hour + 1});
  // Minus one and a half minutes is cut towards zero, not floored to -2.
  EXPECT_EQ(contest.GetElapsedMinutes(Start - 90s), -1);
}

TEST_F(Entities, TimeLimitsFollowTheMachineWithoutOverflow) {
  TProblem problem(Recycle);
  Configuration.MachineTimeLimitFix = 150;
  // The limit is stored scaled down, 1001 * 100 / 150 = 667, and read scaled up, 667 * 150 / 100 =
  // 1000, so rounding costs 1 ms. Pas and Cpp share the native field.
  problem.SetTimeLimit(TSyntaxNumber::Pas, 1001);
  EXPECT_EQ(problem.FTIMELIMITNATIVE, 667);
  EXPECT_EQ(problem.GetTimeLimit(TSyntaxNumber::Cpp), 1000);
  // Scaling this by 150 percent exceeds 32 bits, and the result must stop at the largest int.
  problem.FTIMELIMITCUSTOM = INT32_MAX;
  EXPECT_EQ(problem.GetTimeLimit(TSyntaxNumber{-1}), INT32_MAX);
  // A factor of zero or less leaves the limit unscaled.
  for (const int percent : {0, -5}) {
    Configuration.MachineTimeLimitFix = percent;
    problem.SetTimeLimit(TSyntaxNumber::VbNet, 700);
    EXPECT_EQ(problem.FTIMELIMITDOTNET, 700);
  }
}

TEST_F(Entities, TitlesFallBackAndRightsNeedALoadedRow) {
  TProblem problem(Recycle);
  // Each text is set in one language only, so either title has to borrow from the other.
  problem.FPRECONTESTRU = "Б";
  problem.FNAMEEN = "Sum";
  EXPECT_EQ(problem.GetNameInContest(TLanguage::English), "Б. Sum");
  EXPECT_EQ(problem.GetNameInVolume(TLanguage::Russian), "Sum");
  TUser user(Recycle);
  user.FKIND = TUserKind::Administrator;
  EXPECT_FALSE(user.IsAdmin());
  user.Loaded = true;
  EXPECT_TRUE(user.IsAdmin());
}

}  // namespace
}  // namespace velmarion
