/*
 * Checks the rules between the executor and the server through ordinary executor calls: what is
 * stored of texts, times and blobs, what a caller's objects hold after a failure, and when a
 * statement is repeated. Faults are put in with taps on single entry points of the client library,
 * with a number of calls spared first where the failure has to come in the middle. Where the work
 * of another machine matters, a second engine on the same database plays its part.
 */
#include <climits>
#include <stdexcept>
#include <thread>

#include "modules/database/client/unConnection.h"
#include "modules/database/client/unStatement.h"
#include "modules/database/unExecutorFixture.h"
#include "modules/database/unFaults.h"

namespace velmarion {
namespace {

using Protocol = TExecutorTest;

constexpr TStatus IoError = TStatus::ISC_IO_ERROR;

TEST_F(Protocol, AMissingRowChangesNothing) {
  TContest contest(Recycle, MissingId);
  contest.FNAMEEN = "kept";
  std::string snapshot = "kept";
  EXPECT_EQ(Executor.ContestGetByID(contest), NoRow);
  EXPECT_EQ(Executor.ContestGetActualDataByID(contest, snapshot), NoRow);
  EXPECT_FALSE(contest.Loaded);
  EXPECT_EQ(contest.FID, MissingId);
  EXPECT_EQ(contest.FNAMEEN, "kept");
  EXPECT_EQ(snapshot, "kept");
  // Writing to a row that does not exist is no error, unlike reading it.
  EXPECT_EQ(Executor.ContestSetActualData(contest, snapshot), Ok);
}

TEST_F(Protocol, TextsEndAtAZeroByteAndTimesAtWholeSeconds) {
  TContest& contest = AddContest();
  // The length is given so that the zero byte and the b become part of the string; only "a" comes
  // back.
  contest.FNAMEEN = std::string("a\0b", 3);
  // The counter is an int, since an unsigned char could not pass UCHAR_MAX and the loop would not
  // end.
  for (int byte = 1; byte <= UCHAR_MAX; ++byte) contest.FTEXTRU += static_cast<char>(byte);
  // The extra 750 is below one second and is cut off, not rounded up, so Day(0) is read back.
  contest.FSTARTED = Day(0) + TTimeSpan(750);
  ASSERT_EQ(Executor.ContestProps(contest), Ok);

  const TContest& stored = Stored(contest, &TExecutor::ContestGetByID);
  EXPECT_EQ(stored.FNAMEEN, "a");
  EXPECT_EQ(stored.FTEXTRU, contest.FTEXTRU);
  EXPECT_EQ(stored.FSTARTED, Day(0));
  EXPECT_EQ(stored.FFINISHED, TDateTime());
  EXPECT_EQ(Executor.UserDelete(AddUser("ANN"), 1, {}, {}), Ok) << "views without data";
}

TEST_F(Protocol, ATextThatDoesNotFitIsRefusedAndItsIdUsedUp) {
  int lastId = 0;
  // The last length is 65541, which would look like 5 if it were kept in 16 bits, and the text
  // would then seem to fit.
  for (const size_t length : {81, 40000, 65536 + 5}) {
    TContest contest(Recycle);
    contest.FNAMEEN.assign(length, 'x');
    EXPECT_NE(Executor.ContestCreate(contest), Ok) << length;
    EXPECT_FALSE(contest.Loaded);
    // The id is drawn before the row is stored and is not given back on failure, so it grows from
    // one attempt to the next.
    EXPECT_GT(contest.FID, lastId);
    EXPECT_EQ(Executor.ContestGetByID(contest), NoRow);
    EXPECT_EQ(Executor.ContestGetByNME(contest), NoRow);
    lastId = contest.FID;
  }
}

TEST_F(Protocol, BlobsKeepEveryByte) {
  TContest& contest = AddContest();
  EXPECT_EQ(Blob(contest, &TExecutor::ContestGetActualDataByID), "") << "never written";
  // The lengths include 16384 and one byte more, to meet the edge between pieces. The 0 comes
  // last, so an empty value has to replace a long one.
  for (const size_t length : {1, 16384, 16385, 70000, 3000000, 0}) {
    std::string bytes(length, '\0');
    // A pattern of 257 steps does not line up with blocks of 16384 bytes, so a block that is
    // repeated or out of place changes the result.
    for (size_t index = 0; index < length; ++index) bytes[index] = static_cast<char>(index % 257);
    ASSERT_EQ(Executor.ContestSetActualData(contest, bytes), Ok);
    // Compared inside EXPECT_TRUE, so that a failure does not print millions of bytes.
    EXPECT_TRUE(Blob(contest, &TExecutor::ContestGetActualDataByID) == bytes) << length;
  }
}

TEST_F(Protocol, AFailedBlobReadGivesNoPartOfIt) {
  const TContest& contest = AddContest();
  ASSERT_EQ(Executor.ContestSetActualData(contest, std::string(40000, 'x')), Ok);
  TGetSegmentTap segments;
  // The first piece is read and the second fails, so a part of the content has already arrived
  // when the error comes.
  segments.Fail(isc_io_error, 1);
  TContest& unread = Executor.NewContest(contest.FID);
  std::string snapshot;
  EXPECT_EQ(Executor.ContestGetActualDataByID(unread, snapshot), IoError);
  EXPECT_EQ(snapshot, "");
  EXPECT_FALSE(unread.Loaded);
}

TEST_F(Protocol, AFailedFetchFailsTheList) {
  TFetchTap fetches;
  // Two rows are fetched before the failure.
  fetches.Fail(isc_io_error, 2);
  TForumsPack forums(Recycle);
  EXPECT_EQ(Executor.ForumSelect(forums), IoError);
  EXPECT_EQ(Executor.ForumSelect(forums), Ok);
  // The failed read left its rows 1 and 2 in the pack, and the second read added 1, 2, 3 behind
  // them. A caller that tries again with the same pack has to expect this.
  EXPECT_EQ(IdsOf(forums), (TIds{1, 2, 1, 2, 3}));
}

TEST_F(Protocol, AFailedCommitLeavesNoTransactionOpen) {
  TCommitTap commits;
  // The tap fails without calling the library, so the transaction is really still open and has to
  // be rolled back by the executor.
  commits.Fail(isc_io_error);
  TContest contest(Recycle);
  EXPECT_EQ(Executor.ContestCreate(contest), IoError);
  EXPECT_FALSE(contest.Loaded);
  EXPECT_EQ(Executor.ContestGetByID(contest), NoRow);
  // Counts the writing transactions of this connection. The query does not count its own, which is
  // read-only.
  EXPECT_EQ(Number("select count(*) from MON$TRANSACTIONS "
                   "where MON$READ_ONLY = 0 and MON$ATTACHMENT_ID = current_connection"),
            0);
}

TEST_F(Protocol, ASubmissionSurvivesAVerdictStoredByAnotherMachine) {
  const TContest& contest = AddContest();
  TAttempt& attempt = AddAttempt(AddWatch(AddProblem(contest.FID), AddUser("ANN")));
  const int marker = Stored(contest, &TExecutor::ContestGetByID).FREMARKER;

  const auto other = OtherEngine();
  // The lock is returned at once, because the test drives this connection by hand and nothing else
  // uses the other engine.
  TFirebirdConnection& connection = other->LockConnection();
  other->UnlockConnection();
  ASSERT_EQ(connection.Connect(), Ok);
  TTransaction verdict(connection.DatabaseHandle);
  ASSERT_EQ(verdict.Start(TAccess::Write), Ok);
  // Changes the contest's row without a commit, so the submission below runs into a row held by
  // another transaction.
  ASSERT_EQ(TStatement::Run(verdict, Procedure("DCONTEST_REMARK", contest.FID, 1)), Ok);
  {
    // The commit must come from a second thread, because this one is blocked in AttemptCreate. The
    // thread is joined at the end of the block, before the results are read.
    const std::jthread machine([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the submission waits for the row meanwhile
      EXPECT_EQ(verdict.Commit(), Ok);
    });
    EXPECT_EQ(Executor.AttemptCreate(attempt, "second"), Ok);
  }
  EXPECT_EQ(Blob(attempt, &TExecutor::AttemptGetSolverSrcByID), "second");
  // One step comes from the other machine and one from the submission, so neither overwrote the
  // other.
  EXPECT_EQ(Stored(contest, &TExecutor::ContestGetByID).FREMARKER, marker + 2);
}

TEST_F(Protocol, OnlyAConflictIsTriedAgainAndNotForEver) {
  const TContest& contest = AddContest();
  TExecuteTap executions;
  // Fails once. A retry would succeed and hide it, so the error in the result shows that there was
  // none.
  executions.Fail(isc_io_error);
  EXPECT_EQ(Executor.ContestRemark(contest, 1), IoError);

  // Three conflicts in a row are overcome by a fourth attempt.
  executions.Fail(isc_deadlock, 0, 3);
  EXPECT_EQ(Executor.ContestRemark(contest, 10), Ok);

  // With conflicts that do not end, the call has to give up and return the last one.
  executions.Fail(isc_deadlock, 0, INT_MAX);
  EXPECT_EQ(Executor.ContestRemark(contest, 100), static_cast<TStatus>(isc_deadlock));
  // Only the middle call was stored: the 1 and the 100 left nothing behind.
  EXPECT_EQ(Stored(contest, &TExecutor::ContestGetByID).FREMARKER, 10);
}

TEST_F(Protocol, ARowAndItsContentArriveTogether) {
  const struct {
    std::string Table;
    std::function<TStatus()> Create;
  } cases[] = {
      {"DATTEMPT", [&] { return Executor.AttemptCreate(Recycle.New<TAttempt>(), "source"); }},
      {"DJUDGE", [&] { return Executor.JudgeCreate(Recycle.New<TJudge>(), "source"); }},
      {"DTEST", [&] { return Executor.TestCreate(Recycle.New<TTest>(), "", "pattern"); }},
      {"DFIGURE", [&] { return Executor.FigureCreate(Recycle.New<TFigure>(), "", "image"); }},
      {"DPRINT", [&] { return Executor.PrintCreate(Recycle.New<TPrint>(), "source"); }},
  };
  const auto other = OtherEngine();
  for (const auto& [table, create] : cases) {
    SCOPED_TRACE(table);
    const std::string count = "select count(*) from " + table;
    const int before = Number(count);
    int seenByOther = -1;
    TPutSegmentTap segments;
    // Runs just before the content is written, when the row may already exist in the open
    // transaction, and looks from the other connection, which must not see it yet.
    segments.BeforeCall = [&] { EXPECT_EQ(ReadOne(*other, Sql(count), Columns(seenByOther)), Ok); };

    // Only the first piece fails, so the same creation succeeds when it is called again below. The
    // failed one must take its row with it.
    segments.Fail(isc_io_error);
    EXPECT_EQ(create(), IoError);
    EXPECT_EQ(Number(count), before);

    EXPECT_EQ(create(), Ok);
    EXPECT_EQ(seenByOther, before);
    EXPECT_EQ(Number(count), before + 1);
  }
}

TEST_F(Protocol, ABatchReadsEachKeyOnceAndPassesOverMissingRows) {
  const int ann = AddUser("ANN").FID;
  const int bob = AddUser("BOB").FID;
  TUsersPack users(Recycle);
  TPrepareTap preparations;
  TSelectOneTap selects;
  // An empty batch succeeds without even preparing a statement.
  EXPECT_EQ(Executor.UserGetByID_NX(users), Ok);
  EXPECT_EQ(preparations.Calls, 0);

  for (const int id : {ann, MissingId, bob, ann, MissingId}) users.AddNew().FID = id;
  EXPECT_EQ(Executor.UserGetByID_NX(users), Ok);
  EXPECT_EQ(IdsOf(users), (TIds{ann, -1, bob, ann, -1}));
  EXPECT_EQ(users.Items(3).FNAME, "ANN");
  EXPECT_EQ(preparations.Calls, 1);
  // Five entries hold three different ids, so one prepared statement runs three times and its
  // results are given to the repeated entries. A missing row leaves its entry unloaded, shown as
  // -1, without failing the batch.
  EXPECT_EQ(selects.Calls, 3);
}

TEST_F(Protocol, ALongBatchIsReadWholeOrUpToItsFirstFailure) {
  constexpr int Length = 600;
  constexpr int Readable = 400;
  const TProblemWatch& watch = AddWatch(AddProblem(), AddUser("ANN"));
  // Copies only the row's fields. The entries still count as not loaded, so IdsOf shows which of
  // them the batch has read.
  TProblemWatchesPack watches(Recycle);
  while (watches.Count() < Length) static_cast<TProblemWatchRow&>(watches.AddNew()) = watch;

  TSelectOneTap selects;
  // Although the entries are equal, this batch runs a select for each of them, so 400 succeed and
  // the next one fails. Those already read stay loaded.
  selects.Fail(isc_io_error, Readable);
  EXPECT_EQ(Executor.ProblemWatchGetByPIDAID_NX(watches), IoError);
  EXPECT_THAT(IdsOf(watches), testing::Contains(watch.FID).Times(Readable));
  EXPECT_EQ(Executor.ProblemWatchGetByPIDAID_NX(watches), Ok);
  EXPECT_EQ(IdsOf(watches), TIds(Length, watch.FID));
}

TEST_F(Protocol, AMistakenStatementThrowsAndReleasesTheLock) {
  int number = 0;
  // Two selected columns do not match one target. This is a mistake in the program, so it throws
  // and is not reported as a status.
  EXPECT_THROW(static_cast<void>(ReadOne(Engine, Sql("select FID, FVALUE from DZEED"), Columns(number))),
               std::logic_error);
  EXPECT_THROW(static_cast<void>(ReadOne(Engine, Sql("select 'text' from DZEED"), Columns(number))), std::logic_error);
  // If the throw had left the engine locked, this call would wait for ever.
  EXPECT_EQ(Executor.UserGetCount(number), Ok);
}

TEST_F(Protocol, ThreadsShareOneEngine) {
  constexpr int Threads = 4;
  constexpr int Rounds = 20;
  const int id = AddContest().FID;
  const auto work = [&] {
    // The threads have their own recycle, executor and contest; only the engine is shared.
    TRecycle recycle;
    TExecutor executor(Engine, recycle);
    TContest contest(recycle, id);
    for (int round = 0; round < Rounds; ++round) {
      EXPECT_EQ(executor.ContestRemark(contest, 1), Ok);
      EXPECT_EQ(executor.ContestGetByID(contest), Ok);
      // After round 0 a thread has added 1 itself, after round 1 it has added 2, and the others
      // can only raise the marker further.
      EXPECT_GT(contest.FREMARKER, round);
    }
  };
  std::vector<std::jthread> threads(Threads);
  for (std::jthread& thread : threads) thread = std::jthread(work);
  threads.clear();
  // The four threads add 20 each, so a lost update would leave less than 80.
  EXPECT_EQ(Stored(Executor.NewContest(id), &TExecutor::ContestGetByID).FREMARKER, Threads * Rounds);
}

TEST(PageRows, StayWithinWhatTheServerAccepts) {
  EXPECT_EQ(PageRows(3, 30).Count, 30);
  // Pages count from 1, so page 3 passes over two pages of 30 rows.
  EXPECT_EQ(PageRows(3, 30).Skip, 60);
  EXPECT_EQ(PageRows(INT_MIN, 30).Skip, 0);
  // The product of such a page number and 30 does not fit in an int, so the result is held at the
  // largest count used for a whole list.
  EXPECT_EQ(PageRows(INT_MAX, 30).Skip, AllRows.Count);
}

}  // namespace
}  // namespace velmarion
