/*
 * Checks how user accounts are stored, found, listed, deleted and copied. The storage tests write
 * through one operation at a time and then compare the whole row, since several operations share
 * columns. The lookup and listing tests are built around ties, duplicates and ranges past the end.
 * The last test needs no database, as it covers a static copy between two objects in memory.
 */
#include "modules/database/unExecutorFixture.h"

namespace velmarion {
namespace {

using Users = TExecutorTest;

TColumns Properties(TUser& row) {
  return Columns(row.FKIND, row.FMODE, row.FTIMESHIFT, row.FMODERATED, row.FBANNED, row.FBANREASON, row.FNAMEHSH,
                 row.FNAMEUNQ, row.FNAME, row.FLOGIN, row.FPASSCRYPT, row.FIPADDRESS, row.FROOM, row.FEMAILUNQ,
                 row.FEMAILOWN, row.FEMAILCODE, row.FEMAILPUB, row.FUINUNQ, row.FUINOWN, row.FUINCODE, row.FUINPUB,
                 row.FHOMEPAGE, row.FCITYRU, row.FCITYEN, row.FSTUDYPLACERU, row.FSTUDYPLACEEN, row.FBIRTHDATE);
}

// FIPADDRESS is in Properties as well, so the list filled last decides the address that both
// comparisons expect.
TColumns Session(TUser& row) { return Columns(row.FIPADDRESS, row.FSESSION, row.FANCHOR); }

TEST_F(Users, KeepWhatEachWriteStores) {
  TUser user(Recycle);
  user.FREGISTERED = Day(1);
  Fill(Session(user), 1);
  Fill(Properties(user), 2);
  ASSERT_EQ(Executor.UserCreate(user), Ok);
  EXPECT_TRUE(user.Loaded);
  ExpectStored(user, &TExecutor::UserGetByID, Properties);
  ExpectStored(user, &TExecutor::UserGetByID, Session);

  Fill(Properties(user), 3);
  ASSERT_EQ(Executor.UserProps(user), Ok);
  // The session is filled after UserProps has run, so the new address can reach the database just
  // through UserSetSession. The Properties comparison below then expects that newer address too.
  Fill(Session(user), 4);
  ASSERT_EQ(Executor.UserSetSession(user), Ok);
  ExpectStored(user, &TExecutor::UserGetByID, Properties);
  ExpectStored(user, &TExecutor::UserGetByID, Session);
  EXPECT_EQ(Stored(user, &TExecutor::UserGetByID).FREGISTERED, Day(1));
}

TEST_F(Users, ReplaceTheirDigestOnlyWhileItIsTheOneRead) {
  TUser& user = AddUser("ANN");
  // Changes the row behind the back of the object, which now holds neither the stored digest nor
  // the ban.
  ASSERT_EQ(Write(Engine, Sql("update DUSER set FPASSCRYPT = 'old', FBANNED = 1 where FID = ?", user.FID)), Ok);
  user.FPASSCRYPT = "new";
  // The digest given does not match the stored one, so nothing is replaced, yet the call returns
  // Ok. A caller can't tell from the status whether the digest changed.
  ASSERT_EQ(Executor.UserReplacePassCrypt(user, "older"), Ok);
  EXPECT_EQ(Stored(user, &TExecutor::UserGetByID).FPASSCRYPT, "old");
  ASSERT_EQ(Executor.UserReplacePassCrypt(user, "old"), Ok);
  const TUser& stored = Stored(user, &TExecutor::UserGetByID);
  // The ban set directly in the table is still there, so the operation writes the digest without
  // the other fields of the outdated object.
  EXPECT_EQ(std::tie(stored.FPASSCRYPT, stored.FBANNED), std::tuple("new", 1));
}

TEST_F(Users, AreFoundByTheirNameKey) {
  const TUser& longest = AddUser(std::string(80, 'A'));
  AddUser("TWIN");
  AddUser("TWIN");
  // An 80-character key is found, and one character more gives NoRow rather than an error or a
  // shortened match. Quotes in a key are plain characters to compare. Two users with the same key
  // make the lookup fail instead of picking one, and FID stays 0 in every failing case.
  const struct {
    std::string Key;
    TStatus Status;
    int Id;
  } cases[] = {{longest.FNAME, Ok, longest.FID},
               {longest.FNAME + "A", NoRow, 0},
               {"' or ''='", NoRow, 0},
               {"TWIN", TStatus::ISC_SING_SELECT_ERR, 0}};
  for (const auto& [key, status, id] : cases) {
    TUser user(Recycle);
    user.FNAMEHSH = key;
    EXPECT_EQ(Executor.UserGetByNMH(user), status) << key;
    EXPECT_EQ(user.FID, id) << key;
  }
}

TEST_F(Users, AreListedInThreeOrdersAndByPages) {
  // A new database already has users, who would appear in the lists.
  ASSERT_EQ(Write(Engine, Sql("delete from DUSER")), Ok);
  const auto add = [&](const char* name, int day, int accepts, int percentage) {
    const int id = AddUser(name).FID;
    EXPECT_EQ(Write(Engine, Sql("update DUSER set FREGISTERED = ?, FACCEPTSCOUNT = ?, FPERCENTAGE = ? where FID = ?",
                                Day(day), accepts, percentage, id)),
              Ok);
    return id;
  };
  const int cat = add("CAT", 2, 5, 10);
  const int ann = add("ANN", 1, 4, 90);
  const int bob = add("BOB", 3, 5, 20);
  EXPECT_EQ(Listed<TUsersPack>(&TExecutor::UserSelectSortNMQ_R, AllRows), (TIds{ann, bob, cat}));
  // Newest registrations come first: bob, cat, ann. Page 1 with 2 rows a page takes the first two.
  EXPECT_EQ(Listed<TUsersPack>(&TExecutor::UserSelectSortRGD_R, PageRows(1, 2)), (TIds{bob, cat}));
  // More accepts come first and the higher percentage breaks ties: bob 5 and 20, cat 5 and 10,
  // then ann with 4 despite her 90. Taking 2 rows after skipping 1 leaves cat and ann.
  EXPECT_EQ(Listed<TUsersPack>(&TExecutor::UserSelectSortACC_R, TRows{2, 1}), (TIds{cat, ann}));
  // A page past the end is an empty list, not an error.
  EXPECT_EQ(Listed<TUsersPack>(&TExecutor::UserSelectSortACC_R, PageRows(3, 2)), TIds{});
}

TEST_F(Users, LeaveTheirPostsToAnAncestor) {
  TUser& ann = AddUser("ANN");
  const TUser& bob = AddUser("BOB");
  TTopicReply post(Recycle);
  post.FAUTHORID = ann.FID;
  ASSERT_EQ(Executor.TopicReplyCreate(post), Ok);

  // The post outlives its author: it passes to bob, and the two texts are stored in its info
  // fields.
  ASSERT_EQ(Executor.UserDelete(ann, bob.FID, "удалено", "deleted"), Ok);
  EXPECT_EQ(Executor.UserGetByID(ann), NoRow);
  int count = 0;
  EXPECT_EQ(Executor.UserGetCount(count), Ok);
  // The count from the executor has to agree with the rows actually left after the deletion.
  EXPECT_EQ(count, Number("select count(*) from DUSER"));
  ASSERT_EQ(Executor.TopicReplyGetByID(post), Ok);
  EXPECT_EQ(std::tie(post.FAUTHORID, post.FINFORU, post.FINFOEN), std::tuple(bob.FID, "удалено", "deleted"));
}

TEST(UserCopy, NeedsALoadedSourceWithTheSameId) {
  TRecycle recycle;
  TUser source(recycle, 5);
  TUser same(recycle, 5);
  TUser other(recycle, 7);
  source.FNAME = "Ann";
  // A null source, one that is not loaded and one with another id are each refused with NoRow, and
  // the target keeps its empty name.
  EXPECT_EQ(TExecutor::UserCopyByID(nullptr, same), NoRow);
  EXPECT_EQ(TExecutor::UserCopyByID(&source, same), NoRow);
  source.Loaded = true;
  EXPECT_EQ(TExecutor::UserCopyByID(&source, other), NoRow);
  EXPECT_EQ(same.FNAME + other.FNAME, "");
  EXPECT_EQ(TExecutor::UserCopyByID(&source, same), Ok);
  EXPECT_EQ(same.FNAME, "Ann");
}

}  // namespace
}  // namespace velmarion
