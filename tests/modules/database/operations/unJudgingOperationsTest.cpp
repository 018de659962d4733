/*
 * Drives the executor's submission and checker operations against a database and reads the rows
 * back to see what was kept. Field lists such as Origin name a group of columns once, and the
 * tests use the same list to fill a row and to compare it with the stored one. Every test starts
 * from one contest, problem, user and watch, made by the fixture. The cases follow a row from
 * creation through claim and result, then check the listings, the cost of looking for work and the
 * actions that reach many submissions at once.
 */
#include "modules/database/unExecutorFixture.h"

namespace velmarion {
namespace {

class Judging : public TExecutorTest {
 protected:
  // The rows of a table that the fixture's connection has looked at so far.
  int RowsRead(std::string_view table) {
    // current_connection names the connection that runs the query, so the id has to be taken here,
    // before the statistics query goes to the other engine.
    const int attachment = Number("select current_connection from RDB$DATABASE");
    int rows = 0;
    // Sequential and indexed reads are added up, so a row counts whichever way the table was
    // searched. The figure is a running total for the connection; callers have to compare two
    // readings.
    const TSql sql =
        Sql("select sum(MON$RECORD_SEQ_READS + MON$RECORD_IDX_READS) from MON$ATTACHMENTS A "
            "join MON$TABLE_STATS T on T.MON$STAT_ID = A.MON$STAT_ID "
            "join MON$RECORD_STATS R on R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
            "where MON$ATTACHMENT_ID = ? and MON$TABLE_NAME = ?",
            attachment, table);
    EXPECT_EQ(ReadOne(*OtherEngine(), sql, Columns(rows)), Ok);
    return rows;
  }

  // Members are initialised in the order they are declared, so each row exists before the one that
  // needs its id. Moving Watch above Problem or Ann would use them before they are bound.
  const TContest& Contest = AddContest();
  const TProblem& Problem = AddProblem(Contest.FID);
  const TUser& Ann = AddUser("ANN");
  const TProblemWatch& Watch = AddWatch(Problem, Ann);
};

// Submissions and checkers both pass as TJudgedSource, so one list serves both. The columns refer
// to the row's own fields, which is how Fill can write through them.
TColumns Origin(TJudgedSource& row) {
  return Columns(row.FPROBLEMID, row.FAUTHORID, row.FPROBLEMWATCHID, row.FCREATED, row.FSYNTAX, row.FCOMPILER);
}

TColumns Claim(TJudgedSource& row) { return Columns(row.FVERDICT, row.FMACHINE); }

TColumns Result(TAttempt& row) { return Columns(row.FTESTID, row.FTIMEHIT, row.FMEMORYHIT, row.FVERDICT); }

TEST_F(Judging, ASubmissionIsStoredClaimedOnceAndJudged) {
  TAttempt attempt(Recycle);
  Fill(Origin(attempt));
  attempt.FSOLVERSRCFN = "a.cpp";
  ASSERT_EQ(Executor.AttemptCreate(attempt, "source"), Ok);
  ExpectStored(attempt, &TExecutor::AttemptGetByID, Origin);
  EXPECT_EQ(Stored(attempt, &TExecutor::AttemptGetByID).FSOLVERSRCFN, "a.cpp");

  // Machines 3 and 5 claim the same submission in turn, and both calls return Ok although just the
  // first takes effect. The status therefore does not tell a machine that it has won; it has to
  // read the row and look at FMACHINE.
  attempt.FVERDICT = VChecking;
  for (const int machine : {3, 5}) {
    attempt.FMACHINE = machine;
    EXPECT_EQ(Executor.AttemptCatch(attempt), Ok);
  }
  // The loop left 5 in the local row. It goes back to 3 because the stored row is expected to hold
  // the first claim.
  attempt.FMACHINE = 3;
  ExpectStored(attempt, &TExecutor::AttemptGetByID, Claim);

  Fill(Result(attempt), 1);
  EXPECT_EQ(Executor.AttemptProps(attempt), Ok);
  EXPECT_EQ(Executor.AttemptSetReportTxt(attempt, "report"), Ok);
  ExpectStored(attempt, &TExecutor::AttemptGetByID, Result);
  // The source was written at creation and has to outlast the later writes of the result and the
  // report.
  EXPECT_EQ(Blob(attempt, &TExecutor::AttemptGetSolverSrcByID), "source");
  EXPECT_EQ(Blob(attempt, &TExecutor::AttemptGetReportTxtByID), "report");
}

TEST_F(Judging, ACheckerIsStoredClaimedBuiltAndDeleted) {
  TJudge judge(Recycle);
  Fill(Origin(judge));
  judge.FCHECKERSRCFN = "check.cpp";
  ASSERT_EQ(Executor.JudgeCreate(judge, "source"), Ok);
  ExpectStored(judge, &TExecutor::JudgeGetByID, Origin);
  EXPECT_EQ(Stored(judge, &TExecutor::JudgeGetByID).FCHECKERSRCFN, "check.cpp");

  Fill(Claim(judge), 1);
  EXPECT_EQ(Executor.JudgeCatch(judge), Ok);
  ExpectStored(judge, &TExecutor::JudgeGetByID, Claim);
  // Claim covers the machine as well as the verdict, so comparing it again shows that storing the
  // new verdict keeps the machine that claimed the checker.
  judge.FVERDICT = VAccept;
  EXPECT_EQ(Executor.JudgeProps(judge), Ok);
  ExpectStored(judge, &TExecutor::JudgeGetByID, Claim);

  EXPECT_EQ(Executor.JudgeSetCheckerTgt(judge, "program"), Ok);
  EXPECT_EQ(Executor.JudgeSetReportTxt(judge, "report"), Ok);
  EXPECT_EQ(Blob(judge, &TExecutor::JudgeGetCheckerSrcByID), "source");
  EXPECT_EQ(Blob(judge, &TExecutor::JudgeGetCheckerTgtByID), "program");
  EXPECT_EQ(Blob(judge, &TExecutor::JudgeGetReportTxtByID), "report");
  EXPECT_EQ(Executor.JudgeDelete(judge), Ok);
  EXPECT_EQ(Executor.JudgeGetByID(judge), NoRow);
}

TEST_F(Judging, SubmissionsAreListedByOwnerAndByState) {
  const TProblemWatch& bobs = AddWatch(Problem, AddUser("BOB"));
  // On Problem, a and d are Ann's and b is Bob's, while c is Ann's on another problem. Hence the
  // problem lists a, b, d, the author d, c, a and the watch d, a. Ids grow with each creation, so
  // descending order means newest first.
  const int a = AddAttempt(Watch, VWaiting).FID;
  const int b = AddAttempt(bobs, VWaitingC).FID;
  const int c = AddAttempt(AddWatch(AddProblem(), Ann), VChecking).FID;
  const int d = AddAttempt(Watch, VInternalCI).FID;
  // The owner pack is empty for the selects that take just a row range, so one helper serves both
  // kinds.
  const auto listed = [&](auto select, const auto&... owner) {
    return Listed<TAttemptsPack>(select, owner..., AllRows);
  };
  EXPECT_EQ(listed(&TExecutor::AttemptSelectSortIDD_R), (TIds{d, c, b, a}));
  // Pending covers VChecking too: a submission that is claimed but not finished stays in the list,
  // while d with VInternalCI drops out.
  EXPECT_EQ(listed(&TExecutor::AttemptSelectPendingSortIDD_R), (TIds{c, b, a}));
  EXPECT_EQ(listed(&TExecutor::AttemptSelectByPID_R, Problem), (TIds{a, b, d}));
  EXPECT_EQ(listed(&TExecutor::AttemptSelectByPIDSortIDD_R, Problem), (TIds{d, b, a}));
  EXPECT_EQ(listed(&TExecutor::AttemptSelectByAIDSortIDD_R, Ann), (TIds{d, c, a}));
  EXPECT_EQ(listed(&TExecutor::AttemptSelectByPWIDSortIDD_R, Watch), (TIds{d, a}));
}

TEST_F(Judging, CheckersAreListedByProblemAndByState) {
  // A new database already holds a pending checker, which would otherwise turn up in the two lists
  // that are not bound to a problem.
  ASSERT_EQ(Write(Engine, Sql("delete from DJUDGE")), Ok);
  const auto add = [&](int problemId, TVerdict verdict) {
    TJudge judge(Recycle);
    judge.FPROBLEMID = problemId;
    judge.FVERDICT = verdict;
    EXPECT_EQ(Executor.JudgeCreate(judge, "source"), Ok);
    EXPECT_EQ(Executor.JudgeProps(judge), Ok);
    return judge.FID;
  };
  const int a = add(Problem.FID, VWaiting);
  // This checker belongs to another problem id, so it shows in the general and pending lists but
  // not among those of Problem.
  const int b = add(MissingId, VChecking);
  const int c = add(Problem.FID, VAccept);
  const auto listed = [&](auto select, const auto&... owner) { return Listed<TJudgesPack>(select, owner..., AllRows); };
  EXPECT_EQ(listed(&TExecutor::JudgeSelectSortIDD_R), (TIds{c, b, a}));
  EXPECT_EQ(listed(&TExecutor::JudgeSelectPendingSortIDD_R), (TIds{b, a}));
  EXPECT_EQ(listed(&TExecutor::JudgeSelectByPID_R, Problem), (TIds{a, c}));
  EXPECT_EQ(listed(&TExecutor::JudgeSelectByPIDSortIDD_R, Problem), (TIds{c, a}));
}

TEST_F(Judging, LookingForWorkDoesNotReadTheArchive) {
  // Adds 500 rows to each table, ids 1000 to 1499, and gives them a verdict that keeps them out of
  // the pending lists. They are the archive that the search must not touch.
  ASSERT_EQ(Write(Engine, Sql("execute block as declare N integer = 1000; begin while (N < 1500) do begin "
                              "execute procedure DATTEMPT_CREATE(N, 0, 0, 0, 'now', 0, 0, ''); "
                              "execute procedure DATTEMPT_PROPS(N, 0, 0, 0, 0, 0, 12); "
                              "execute procedure DJUDGE_CREATE(N, 0, 0, 0, 'now', 0, 0, ''); "
                              "execute procedure DJUDGE_PROPS(N, 12); N = N + 1; end end")),
            Ok);
  AddAttempt(Watch);
  const auto lookForWork = [&] {
    Listed<TAttemptsPack>(&TExecutor::AttemptSelectPendingSortIDD_R, AllRows);
    Listed<TJudgesPack>(&TExecutor::JudgeSelectPendingSortIDD_R, AllRows);
    return RowsRead("DATTEMPT") + RowsRead("DJUDGE");
  };
  // The counters never start again, so the first look serves as the base and the difference is the
  // cost of the second look alone.
  const int before = lookForWork();
  // One row read in each table gives 2. Scanning either table would add at least its 500 archived
  // rows.
  EXPECT_EQ(lookForWork() - before, 2) << "the new submission and the first problem's checker";
}

TEST_F(Judging, EachActionReachesItsSubmissionsAndMarksWatchAndContest) {
  // Stands in the Verdict column for a row that must be gone, so one comparison covers both
  // outcomes.
  constexpr int Deleted = -1;
  const struct {
    std::function<TStatus(const TAttempt&)> Act;
    int Verdict;
  } cases[] = {
      {[&](const TAttempt& attempt) { return Executor.AttemptRejudge(attempt); }, VWaiting},
      {[&](const TAttempt& attempt) { return Executor.AttemptSuspend(attempt); }, VSuspended},
      {[&](const TAttempt& attempt) { return Executor.AttemptDelete(attempt); }, Deleted},
      {[&](const TAttempt&) { return Executor.ProblemWatchRejudge(Watch); }, VWaiting},
      {[&](const TAttempt&) { return Executor.ProblemWatchSuspend(Watch); }, VSuspended},
      {[&](const TAttempt&) { return Executor.ProblemWatchClear(Watch); }, Deleted},
      {[&](const TAttempt&) { return Executor.ProblemRejudge(Problem); }, VWaiting},
      {[&](const TAttempt&) { return Executor.ProblemSuspend(Problem); }, VSuspended},
      {[&](const TAttempt&) { return Executor.ProblemClear(Problem); }, Deleted},
  };
  const auto markers = [&] {
    return Stored(Watch, &TExecutor::ProblemWatchGetByID).FREMARKER +
           Stored(Contest, &TExecutor::ContestGetByID).FREMARKER;
  };
  for (const auto& action : cases) {
    SCOPED_TRACE(&action - cases);
    // Each case needs its own accepted submission, because the deleting cases leave none behind.
    // The base is read after the submission is added, so marks made by adding it are not counted.
    TAttempt& attempt = AddAttempt(Watch, VAccept);
    const int before = markers();
    EXPECT_EQ(action.Act(attempt), Ok);
    // One step is for the watch and one for the contest, however many submissions are reached. In
    // the fourth case the watch holds three, two of them kept from the first two cases, and the
    // sum still rises by 2.
    EXPECT_EQ(markers(), before + 2);
    // The read loads the stored row into attempt, so the FVERDICT compared next comes from the
    // database and not from AddAttempt.
    const bool exists = Executor.AttemptGetByID(attempt) != NoRow;
    EXPECT_EQ(exists ? static_cast<int>(attempt.FVERDICT) : Deleted, action.Verdict);
  }
}

}  // namespace
}  // namespace velmarion
