#include "modules/database/unExecutorFixture.h"

namespace velmarion {
namespace {

using ServerRows = TExecutorTest;

TColumns NumberFields(TNumber& row) { return Columns(row.FCREATED, row.FTRIESCOUNT, row.FIPADDRESS, row.FVALUE); }

TColumns DirectiveFields(TDirective& row) { return Columns(row.FNAME, row.FVALUE); }

TColumns PrintFields(TPrint& row) { return Columns(row.FAUTHORID, row.FCREATED); }

TEST_F(ServerRows, ANumberStartsWithNoTries) {
  TNumber number(Recycle);
  Fill(NumberFields(number));
  ASSERT_EQ(Executor.NumberCreate(number), Ok);
  EXPECT_EQ(Stored(number, &TExecutor::NumberGetByID).FTRIESCOUNT, 0);
  EXPECT_EQ(Executor.NumberSetTriesCount(number), Ok);
  ExpectStored(number, &TExecutor::NumberGetByID, NumberFields);
}

TEST_F(ServerRows, ADirectiveIsReplaced) {
  TDirective directive(Recycle, PRINTALLOW);
  Fill(DirectiveFields(directive));
  EXPECT_EQ(Executor.DirectiveProps(directive), Ok);
  ExpectStored(directive, &TExecutor::DirectiveGetByID, DirectiveFields);
}

TEST_F(ServerRows, PrintJobsAreListedByAuthorNewestFirst) {
  TPrint print(Recycle);
  Fill(PrintFields(print));
  ASSERT_EQ(Executor.PrintCreate(print, "first"), Ok);
  const int first = print.FID;
  ASSERT_EQ(Executor.PrintCreate(print, "second"), Ok);
  ASSERT_EQ(Executor.PrintCreate(Recycle.New<TPrint>(), "somebody else's"), Ok);

  ExpectStored(print, &TExecutor::PrintGetByID, PrintFields);
  EXPECT_EQ(Blob(print, &TExecutor::PrintGetSolverSrcByID), "second");
  EXPECT_EQ(Listed<TPrintsPack>(&TExecutor::PrintSelectByAIDSortIDD, TUser(Recycle, print.FAUTHORID)),
            (TIds{print.FID, first}));
}

}  // namespace
}  // namespace velmarion
