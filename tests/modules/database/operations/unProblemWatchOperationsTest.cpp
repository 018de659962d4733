/*
 * Checks the row that ties a user to a problem: it is unique for the pair, and remarking it
 * carries counters on to the problem and the user.
 */
#include "modules/database/unExecutorFixture.h"

namespace velmarion {
namespace {

using ProblemWatches = TExecutorTest;

TColumns Fields(TProblemWatch& row) {
  return Columns(row.FPROBLEMID, row.FAUTHORID, row.FCHECKED, row.FINFAV, row.FINREC, row.FINSUB);
}

// Watches, problems and users name these three columns alike, so one template reads them all.
TIds Counters(const auto& row) { return {row.FATTEMPTSCOUNT, row.FACCEPTSCOUNT, row.FREJECTSCOUNT}; }

TEST_F(ProblemWatches, AreStoredOncePerProblemAndUser) {
  TProblemWatch watch(Recycle);
  Fill(Fields(watch));
  ASSERT_EQ(Executor.ProblemWatchCreate(watch), Ok);
  ExpectStored(watch, &TExecutor::ProblemWatchGetByID, Fields);

  // With just the problem set the lookup finds nothing. Once the author matches too, creation is
  // refused as a duplicate, and the lookup then replaces the twin's id with that of the existing
  // row.
  TProblemWatch twin(Recycle);
  twin.FPROBLEMID = watch.FPROBLEMID;
  EXPECT_EQ(Executor.ProblemWatchGetByPIDAID(twin), NoRow);
  twin.FAUTHORID = watch.FAUTHORID;
  EXPECT_EQ(Executor.ProblemWatchCreate(twin), TStatus::ISC_NO_DUP);
  EXPECT_EQ(Executor.ProblemWatchGetByPIDAID(twin), Ok);
  EXPECT_EQ(twin.FID, watch.FID);
}

TEST_F(ProblemWatches, ARemarkMovesTheCountersOfWatchProblemAndUser) {
  const TProblem& problem = AddProblem();
  const TUser& ann = AddUser("ANN");
  const TProblemWatch& calm = AddWatch(problem, AddUser("BOB"));
  const TProblemWatch& watch = AddWatch(problem, ann);
  const TProblemWatch& below = AddWatch(problem, AddUser("EVE"));
  // The first three numbers go to attempts, accepts and rejects, and the last to the marker.
  ASSERT_EQ(Executor.ProblemWatchRemark(watch, 5, 1, 3, 40), Ok);
  ASSERT_EQ(Executor.ProblemWatchRemark(below, 0, 0, 0, -2), Ok);

  EXPECT_EQ(Stored(watch, &TExecutor::ProblemWatchGetByID).FREMARKER, 40);
  EXPECT_EQ(Counters(Stored(watch, &TExecutor::ProblemWatchGetByID)), (TIds{5, 1, 3}));
  EXPECT_EQ(Counters(Stored(problem, &TExecutor::ProblemGetByID)), (TIds{5, 1, 3}));
  EXPECT_EQ(Counters(Stored(ann, &TExecutor::UserGetByID)), (TIds{5, 1, 3}));
  // Higher markers come first, 40 before -2. The watch that was not remarked is absent, while a
  // negative marker keeps its row in the list.
  EXPECT_EQ(Listed<TProblemWatchesPack>(&TExecutor::ProblemWatchSelectSortRMK_R, AllRows),
            (TIds{watch.FID, below.FID}));
  // Takes one row and skips none.
  EXPECT_EQ(Listed<TProblemWatchesPack>(&TExecutor::ProblemWatchSelectSortRMK_R, TRows{1, 0}), TIds{watch.FID});
  EXPECT_EQ(Listed<TProblemWatchesPack>(&TExecutor::ProblemWatchSelectByPID, problem),
            (TIds{calm.FID, watch.FID, below.FID}));
}

}  // namespace
}  // namespace velmarion
