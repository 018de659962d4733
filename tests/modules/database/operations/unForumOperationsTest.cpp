/*
 * Forum topics, posts and the watches that users keep on topics are stored and read back through
 * the executor. Topics are created here without times; their place in the lists and their first
 * and last times follow from the posts added to them. Operations that take a pack look up many
 * rows in one call and keep the order of the pack. As with the collections, one list of columns
 * serves both to fill a row and to compare it.
 */
#include "modules/core/entities/unGatherers.h"
#include "modules/database/unExecutorFixture.h"

namespace velmarion {
namespace {

class Forums : public TExecutorTest {
 protected:
  // The topic belongs to the fixture's recycler, so the reference stays good for the whole test.
  // EXPECT is used because ASSERT can't stand in a function that returns a value.
  TTopic& AddTopic() {
    auto& topic = Recycle.New<TTopic>();
    topic.FFORUMID = CommonForumId;
    EXPECT_EQ(Executor.TopicCreate(topic), Ok);
    return topic;
  }

  int AddPost(const TTopic& topic, int day) {
    TTopicReply post(Recycle);
    // Only the row part is assigned, which leaves the rest of the object as it was built. Fields
    // not named here take their defaults.
    static_cast<TTopicReplyRow&>(post) = {.FTOPICID = topic.FID, .FFORUMID = topic.FFORUMID, .FCREATED = Day(day)};
    EXPECT_EQ(Executor.TopicReplyCreate(post), Ok);
    return post.FID;
  }
};

TColumns TopicFields(TTopic& row) { return Columns(row.FFORUMID, row.FNAMERU, row.FNAMEEN); }

TColumns PostFields(TTopicReply& row) {
  return Columns(row.FTOPICID, row.FFORUMID, row.FAUTHORID, row.FCREATED, row.FINFORU, row.FINFOEN, row.FVANISH);
}

// The topic and the user are left out, because they identify the watch and the test sets them
// itself.
TColumns WatchState(TTopicWatch& row) {
  return Columns(row.FCHECKED, row.FREPLIESCOUNT, row.FINFAV, row.FINREC, row.FINSUB);
}

TEST_F(Forums, TopicsAndPostsAreStoredAndDeleted) {
  TTopic topic(Recycle);
  Fill(TopicFields(topic));
  ASSERT_EQ(Executor.TopicCreate(topic), Ok);
  ExpectStored(topic, &TExecutor::TopicGetByID, TopicFields);
  Fill(TopicFields(topic), 1);
  EXPECT_EQ(Executor.TopicProps(topic), Ok);
  ExpectStored(topic, &TExecutor::TopicGetByID, TopicFields);
  EXPECT_EQ(Executor.TopicDelete(topic), Ok);
  EXPECT_EQ(Executor.TopicGetByID(topic), NoRow);

  TTopicReply post(Recycle);
  Fill(PostFields(post));
  // A long text must come back whole, not cut.
  post.FINFOEN.assign(900, 'x');
  ASSERT_EQ(Executor.TopicReplyCreate(post), Ok);
  ExpectStored(post, &TExecutor::TopicReplyGetByID, PostFields);
  EXPECT_EQ(Executor.TopicReplyDelete(post), Ok);
  EXPECT_EQ(Executor.TopicReplyGetByID(post), NoRow);
}

TEST_F(Forums, ListsFollowTheTimesOfThePosts) {
  // The older topic gets posts on days 1, 3 and 3, the younger one on day 2. By first post the
  // younger is therefore ahead, and by last post the older.
  const TTopic& old = AddTopic();
  const TTopic& young = AddTopic();
  const int question = AddPost(old, 1);
  const int only = AddPost(young, 2);
  const int answer = AddPost(old, 3);
  const int thanks = AddPost(old, 3);
  EXPECT_EQ(Listed<TTopicsPack>(&TExecutor::TopicSelectByFIDSortFCD_R, CommonForumId, AllRows),
            (TIds{young.FID, old.FID}));
  EXPECT_EQ(Listed<TTopicsPack>(&TExecutor::TopicSelectByFIDSortLCD_R, CommonForumId, AllRows),
            (TIds{old.FID, young.FID}));
  // Five rows at most after skipping one, so the question drops out. The other two have the same
  // time and come in the order in which they were made.
  EXPECT_EQ(Listed<TTopicRepliesPack>(&TExecutor::TopicReplySelectByTIDSortCRA_R, old.FID, TRows{5, 1}),
            (TIds{answer, thanks}));

  const TForum& forum = Stored(Executor.NewForum(CommonForumId), &TExecutor::ForumGetByID);
  // The counts are those of the posts and topics added above, so the forum has to be empty when
  // the test begins.
  EXPECT_EQ(std::tie(forum.FTOPICSCOUNT, forum.FREPLIESCOUNT, forum.FNAMEEN), std::tuple(2, 4, "Common questions"));

  TTopicsPack topics(Recycle);
  for (const int id : {old.FID, young.FID}) topics.AddNew().FID = id;
  ASSERT_EQ(Executor.TopicGetByID_NX(topics), Ok);
  EXPECT_EQ(std::tie(topics.Items(0).FFIRSTCREATED, topics.Items(0).FLASTCREATED), std::tuple(Day(1), Day(3)));
  // The topics must have been read before this, since the posts gathered are the first and the
  // last of each. A topic with one post gives it twice, as the ids below show.
  const TTopicRepliesPack& posts = CollectTopicReplies(topics);
  ASSERT_EQ(Executor.TopicReplyGetByID_NX(posts), Ok);
  EXPECT_EQ(IdsOf(posts), (TIds{question, thanks, only, only}));
}

TEST_F(Forums, AWatchBelongsToOneTopicAndOneUser) {
  TTopicWatch watch(Recycle);
  // Called after the creation and again after the update, and compares with the state of watch at
  // that moment.
  const auto expectStored = [&] {
    TTopicWatchesPack found(Recycle);
    // User 2 is asked for twice and must be filled in both times. User 3 has no watch and gets the
    // id -1, while the call as a whole still succeeds.
    for (const int author : {2, 3, 2})
      static_cast<TTopicWatchRow&>(found.AddNew()) = {.FTOPICID = 4, .FAUTHORID = author};
    ASSERT_EQ(Executor.TopicWatchGetByTIDAID_NX(found), Ok);
    EXPECT_EQ(IdsOf(found), (TIds{watch.FID, -1, watch.FID}));
    EXPECT_EQ(ValuesOf(WatchState(found.Items(2))), ValuesOf(WatchState(watch)));
    EXPECT_EQ(Executor.TopicWatchGetByTIDAID(found.Items(0)), Ok);
    // Asked for alone, a missing watch is reported as NoRow instead.
    EXPECT_EQ(Executor.TopicWatchGetByTIDAID(found.Items(1)), NoRow);
  };
  watch.FTOPICID = 4;
  watch.FAUTHORID = 2;
  Fill(WatchState(watch));
  ASSERT_EQ(Executor.TopicWatchCreate(watch), Ok);
  expectStored();

  Fill(WatchState(watch), 1);
  // The two calls together must store all the columns of WatchState; the test doesn't tell which
  // call stores which.
  EXPECT_EQ(Executor.TopicWatchSetChecked(watch), Ok);
  EXPECT_EQ(Executor.TopicWatchSetFlags(watch), Ok);
  expectStored();
}

}  // namespace
}  // namespace velmarion
