/*
 * Contests, sections and volumes are taken through the database by way of the executor. The three
 * kinds have the same operations under different names, so a table of member pointers lets one
 * template create, change, find and delete a row of each. Small functions list the columns, and
 * the same list serves to fill a row and to compare it with what was stored. Only contests have a
 * schedule, a marker and snapshots here, which a test of their own covers.
 */
#include "modules/database/unExecutorFixture.h"

namespace velmarion {
namespace {

// The list refers to the fields of the row, since Fill writes through it, so the row can't be
// const. A column missing here is neither filled nor compared.
TColumns Properties(TCollection& row) {
  return Columns(row.FDISCUSSID, row.FNAMERU, row.FNAMEEN, row.FTEXTRU, row.FTEXTEN);
}

TColumns Schedule(TContest& row) { return Columns(row.FSTARTED, row.FFREEZED, row.FFINISHED, row.FWARMFINISH); }

// The tables are filled by position, and several members have the same type, so two swapped
// methods would still compile. The order here and in the tests below must agree.
template <class TEntity>
struct TMethods {
  TStatus (TExecutor::*Select)(TObjectsPack<TEntity>&, bool);
  TStatus (TExecutor::*GetByID)(TEntity&);
  TStatus (TExecutor::*GetByNMR)(TEntity&);
  TStatus (TExecutor::*GetByNME)(TEntity&);
  TStatus (TExecutor::*Create)(TEntity&);
  TStatus (TExecutor::*Props)(const TEntity&);
  TStatus (TExecutor::*SetDiscussID)(const TEntity&);
  TStatus (TExecutor::*Delete)(const TEntity&);
};

class Collections : public TExecutorTest {
 protected:
  // The steps build on one another: creation gives the row its id, the later calls use that id,
  // and deletion comes last.
  template <class TEntity>
  void ExpectWholeLife(const TMethods<TEntity>& methods) {
    TEntity collection(Recycle);
    Fill(Properties(collection));
    // A new collection starts without a discussion. The column gets a value later, first with the
    // other properties and then through its own method.
    collection.FDISCUSSID = 0;
    // The parentheses around the member pointer are needed, because a call binds more tightly than
    // the .* operator.
    ASSERT_EQ((Executor.*methods.Create)(collection), Ok);
    ExpectStored(collection, methods.GetByID, Properties);
    Fill(Properties(collection), 1);
    EXPECT_EQ((Executor.*methods.Props)(collection), Ok);
    ExpectStored(collection, methods.GetByID, Properties);
    ++collection.FDISCUSSID;
    EXPECT_EQ((Executor.*methods.SetDiscussID)(collection), Ok);
    ExpectStored(collection, methods.GetByID, Properties);

    // Comes after the change and before the deletion, so the search must find the new names.
    ExpectFound(methods, collection);
    EXPECT_EQ((Executor.*methods.Delete)(collection), Ok);
    EXPECT_EQ((Executor.*methods.GetByID)(collection), NoRow);
  }

  template <class TEntity>
  void ExpectFound(const TMethods<TEntity>& methods, const TEntity& newest) {
    // Each of the two rows gets just one name, so the id that comes back was found by that name
    // and nothing else.
    TEntity russian(Recycle);
    TEntity english(Recycle);
    russian.FNAMERU = newest.FNAMERU;
    english.FNAMEEN = newest.FNAMEEN;
    EXPECT_EQ((Executor.*methods.GetByNMR)(russian), Ok);
    EXPECT_EQ((Executor.*methods.GetByNME)(english), Ok);
    // Round brackets make a list of two elements, both the newest id; braces would make a list of
    // the number 2 and the id.
    EXPECT_EQ((TIds{russian.FID, english.FID}), TIds(2, newest.FID));

    for (const bool withRowZero : {false, true}) {
      TObjectsPack<TEntity> all(Recycle);
      ASSERT_EQ((Executor.*methods.Select)(all, withRowZero), Ok);
      // Row 0 comes first when it is asked for and is left out otherwise. In both cases the newest
      // row comes last.
      EXPECT_EQ(all.Items(0).FID == 0, withRowZero);
      EXPECT_EQ(IdsOf(all).back(), newest.FID);
    }
  }
};

TEST_F(Collections, ContestsAreStoredFoundAndDeleted) {
  // The type has to be named, as it can't be deduced from a list in braces.
  ExpectWholeLife<TContest>({&TExecutor::ContestSelect, &TExecutor::ContestGetByID, &TExecutor::ContestGetByNMR,
                             &TExecutor::ContestGetByNME, &TExecutor::ContestCreate, &TExecutor::ContestProps,
                             &TExecutor::ContestSetDiscussID, &TExecutor::ContestDelete});
}

TEST_F(Collections, SectionsAreStoredFoundAndDeleted) {
  ExpectWholeLife<TSection>({&TExecutor::SectionSelect, &TExecutor::SectionGetByID, &TExecutor::SectionGetByNMR,
                             &TExecutor::SectionGetByNME, &TExecutor::SectionCreate, &TExecutor::SectionProps,
                             &TExecutor::SectionSetDiscussID, &TExecutor::SectionDelete});
}

TEST_F(Collections, VolumesAreStoredFoundAndDeleted) {
  ExpectWholeLife<TVolume>({&TExecutor::VolumeSelect, &TExecutor::VolumeGetByID, &TExecutor::VolumeGetByNMR,
                            &TExecutor::VolumeGetByNME, &TExecutor::VolumeCreate, &TExecutor::VolumeProps,
                            &TExecutor::VolumeSetDiscussID, &TExecutor::VolumeDelete});
}

TEST_F(Collections, AContestHasAScheduleAMarkerAndTwoSnapshots) {
  TContest contest(Recycle);
  Fill(Schedule(contest));
  ASSERT_EQ(Executor.ContestCreate(contest), Ok);
  ExpectStored(contest, &TExecutor::ContestGetByID, Schedule);
  Fill(Schedule(contest), 1);
  EXPECT_EQ(Executor.ContestProps(contest), Ok);
  ExpectStored(contest, &TExecutor::ContestGetByID, Schedule);

  EXPECT_EQ(Executor.ContestRemark(contest, -3), Ok);
  // The marker is changed by an amount, not set: it was 1, and -3 makes it -2.
  EXPECT_EQ(Stored(contest, &TExecutor::ContestGetByID).FREMARKER, 1 - 3);

  EXPECT_EQ(Executor.ContestSetActualData(contest, "actual"), Ok);
  // Both snapshots are written before either is read, so one that overwrote the other would be
  // noticed.
  EXPECT_EQ(Executor.ContestSetFrozenData(contest, "frozen"), Ok);
  EXPECT_EQ(Blob(contest, &TExecutor::ContestGetActualDataByID), "actual");
  EXPECT_EQ(Blob(contest, &TExecutor::ContestGetFrozenDataByID), "frozen");
}

}  // namespace
}  // namespace velmarion
