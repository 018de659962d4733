/*
 * Checks the small tables of the server: numbers handed out per address, directives and print
 * jobs. Numbers get most of the attention because their rows disappear in three ways: when an
 * address has too many, when one is deleted by hand, and when they are older than a given time.
 */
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
  // Creation stores 0 tries even though Fill has just set the field. NumberSetTriesCount then
  // writes the row's own value, after which all the fields must match.
  ASSERT_EQ(Executor.NumberCreate(number, 1), Ok);
  EXPECT_EQ(Stored(number, &TExecutor::NumberGetByID).FTRIESCOUNT, 0);
  EXPECT_EQ(Executor.NumberSetTriesCount(number), Ok);
  ExpectStored(number, &TExecutor::NumberGetByID, NumberFields);
}

// Whether the numbers are still stored, in order.
std::vector<bool> AreStored(TExecutor& executor, TRecycle& recycle, const std::vector<int>& ids) {
  // The result has one entry per id in the order given. Any status but Ok counts as not stored.
  std::vector<bool> stored;
  for (const int id : ids) {
    TNumber number(recycle, id);
    stored.push_back(executor.NumberGetByID(number) == TStatus::Ok);
  }
  return stored;
}

TEST_F(ServerRows, AnAddressKeepsItsNewestNumbersAndOldOnesGo) {
  const TDateTime start = TDateTime::FromCalendar({2026, 3, 1, 10});
  std::vector<int> ids;
  // Ids are collected in order of creation, so each position in the vectors below stands for the
  // same number throughout.
  const auto create = [&](std::string_view address, TDateTime created) -> TNumber& {
    TNumber& number = Recycle.New<TNumber>();
    number.FIPADDRESS = address;
    number.FCREATED = created;
    number.FVALUE = "2345";
    EXPECT_EQ(Executor.NumberCreate(number, 2), Ok);
    ids.push_back(number.FID);
    return number;
  };
  create("10.0.0.1", start);
  create("10.0.0.2", start);
  create("10.0.0.1", start + std::chrono::minutes(1));
  TNumber& spent = create("10.0.0.1", start + std::chrono::minutes(2));
  // Each creation keeps the newest 2 numbers of its address. The first address received three, so
  // its oldest is gone, while the single number of the other address is untouched.
  EXPECT_EQ(AreStored(Executor, Recycle, ids), (std::vector{false, true, true, true}));

  // A number is deleted only while it is still the one that was read.
  ASSERT_EQ(Executor.NumberCatch(spent, "10.0.0.1", "token"), Ok);
  ASSERT_EQ(Executor.NumberDelete(spent), Ok);
  EXPECT_EQ(AreStored(Executor, Recycle, ids), (std::vector{false, true, true, true}));
  ASSERT_EQ(Executor.NumberGetByID(spent), Ok);
  ASSERT_EQ(Executor.NumberDelete(spent), Ok);
  EXPECT_EQ(AreStored(Executor, Recycle, ids), (std::vector{false, true, true, false}));

  // The limit lies 30 seconds after start: the second address's number, created at start, goes,
  // and the one created a minute later stays.
  ASSERT_EQ(Executor.NumberDeleteCreatedBefore(start + std::chrono::seconds(30)), Ok);
  EXPECT_EQ(AreStored(Executor, Recycle, ids), (std::vector{false, false, true, false}));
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
  // The same object is created twice and takes a new id each time, so the first id has to be
  // saved.
  const int first = print.FID;
  ASSERT_EQ(Executor.PrintCreate(print, "second"), Ok);
  // This row keeps its default author and must not appear in the author's list.
  ASSERT_EQ(Executor.PrintCreate(Recycle.New<TPrint>(), "somebody else's"), Ok);

  ExpectStored(print, &TExecutor::PrintGetByID, PrintFields);
  EXPECT_EQ(Blob(print, &TExecutor::PrintGetSolverSrcByID), "second");
  EXPECT_EQ(Listed<TPrintsPack>(&TExecutor::PrintSelectByAIDSortIDD, TUser(Recycle, print.FAUTHORID)),
            (TIds{print.FID, first}));
}

}  // namespace
}  // namespace velmarion
