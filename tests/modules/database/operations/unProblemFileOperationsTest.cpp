/*
 * Checks the tests and figures that belong to a problem: their fields and both blobs are read
 * back, they are listed by number, and a deleted row is no longer found.
 */
#include "modules/database/unExecutorFixture.h"

namespace velmarion {
namespace {

using ProblemFiles = TExecutorTest;

TColumns TestFields(TTest& row) { return Columns(row.FPROBLEMID, row.FNUMBER, row.FINPUTTXTFN, row.FPATTERNTXTFN); }

TColumns FigureFields(TFigure& row) { return Columns(row.FPROBLEMID, row.FNUMBER, row.FIMAGERUFN, row.FIMAGEENFN); }

TEST_F(ProblemFiles, TestsAreStoredListedByNumberAndDeleted) {
  TTest test(Recycle);
  Fill(TestFields(test));
  ASSERT_EQ(Executor.TestCreate(test, "", "pattern"), Ok);
  ExpectStored(test, &TExecutor::TestGetByID, TestFields);
  // An empty text has to come back as an empty text; the second test below stores an empty pattern
  // in the same way.
  EXPECT_EQ(Blob(test, &TExecutor::TestGetInputTxtByID), "");
  EXPECT_EQ(Blob(test, &TExecutor::TestGetPatternTxtByID), "pattern");

  // Creating the second test from the same object replaces its FID, so the first id is saved. The
  // second gets the lower number and must be listed first although it was created later.
  const int later = test.FID;
  --test.FNUMBER;
  ASSERT_EQ(Executor.TestCreate(test, "input", ""), Ok);
  const TProblem& problem = Executor.NewProblem(test.FPROBLEMID);
  EXPECT_EQ(Listed<TTestsPack>(&TExecutor::TestSelectByPIDSortNUM_R, problem, AllRows), (TIds{test.FID, later}));
  EXPECT_EQ(Executor.TestDelete(test), Ok);
  EXPECT_EQ(Executor.TestGetByID(test), NoRow);
}

TEST_F(ProblemFiles, FiguresAreStoredFoundByNumberAndDeleted) {
  TFigure figure(Recycle);
  Fill(FigureFields(figure));
  ASSERT_EQ(Executor.FigureCreate(figure, "russian", "english"), Ok);
  ExpectStored(figure, &TExecutor::FigureGetByID, FigureFields);
  EXPECT_EQ(Blob(figure, &TExecutor::FigureGetImageRuByID), "russian");
  EXPECT_EQ(Blob(figure, &TExecutor::FigureGetImageEnByID), "english");
  const TProblem& problem = Executor.NewProblem(figure.FPROBLEMID);
  EXPECT_EQ(Listed<TFiguresPack>(&TExecutor::FigureSelectByPIDSortNUM_R, problem, AllRows), TIds{figure.FID});

  // The lookup needs both the problem and the number. With just the problem set it finds nothing;
  // with both it fills in the rest of the row, including FID.
  TFigure found(Recycle);
  found.FPROBLEMID = figure.FPROBLEMID;
  EXPECT_EQ(Executor.FigureGetByPIDNUM(found), NoRow);
  found.FNUMBER = figure.FNUMBER;
  EXPECT_EQ(Executor.FigureGetByPIDNUM(found), Ok);
  EXPECT_EQ(found.FID, figure.FID);
  EXPECT_EQ(Executor.FigureDelete(figure), Ok);
  EXPECT_EQ(Executor.FigureGetByID(figure), NoRow);
}

}  // namespace
}  // namespace velmarion
