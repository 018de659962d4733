/*
 * Keeps the submissions and checkers that are to be judged, together with their results. Attempts
 * and judges share the arguments of TJudgedSource, so NewRow and Claim serve both. A row is
 * created with its source, is listed by the pending selects while its verdict lies in their range,
 * is caught with a verdict and a machine, and is given its results through further writes.
 * Sources, reports and checker programs are blobs, and each is read by a method of its own.
 */
#include "modules/core/entities/unAttempt.h"
#include "modules/core/entities/unProblem.h"
#include "modules/core/entities/unUser.h"
#include "modules/database/operations/unEntityTable.h"

namespace velmarion {
namespace {

// Thirteen names and thirteen fields, matched by position. FSOLVERSRC and FREPORTTXT are not among
// them, so a page of attempts comes without its sources and reports.
constexpr TEntityTable<TAttempt> Attempts{
    "DATTEMPT",
    "FID, FPROBLEMID, FAUTHORID, FPROBLEMWATCHID, FTESTID, FCREATED, FTIMEHIT, FMEMORYHIT, FSYNTAX, FCOMPILER, "
    "FVERDICT, FMACHINE, FSOLVERSRCFN",
    [](TAttempt& row) {
      return Columns(row.FID, row.FPROBLEMID, row.FAUTHORID, row.FPROBLEMWATCHID, row.FTESTID, row.FCREATED,
                     row.FTIMEHIT, row.FMEMORYHIT, row.FSYNTAX, row.FCOMPILER, row.FVERDICT, row.FMACHINE,
                     row.FSOLVERSRCFN);
    }};

constexpr TEntityTable<TJudge> Judges{
    "DJUDGE",
    "FID, FPROBLEMID, FAUTHORID, FPROBLEMWATCHID, FCREATED, FSYNTAX, FCOMPILER, FVERDICT, FMACHINE, FCHECKERSRCFN",
    [](TJudge& row) {
      return Columns(row.FID, row.FPROBLEMID, row.FAUTHORID, row.FPROBLEMWATCHID, row.FCREATED, row.FSYNTAX,
                     row.FCOMPILER, row.FVERDICT, row.FMACHINE, row.FCHECKERSRCFN);
    }};

// The range takes in both ends: a row is pending if its verdict is VWaiting, VChecking or a value
// numbered between them. A new verdict given a number in that range would count as pending too.
TClause PendingNewestFirst() {
  return Sql("where FVERDICT between ? and ? order by FID + 0 desc", VWaiting, VChecking);
}

// The id stands in for age: for rows 4, 9 and 12 of a problem this gives 4, 9, 12, and NewestFirst
// gives 12, 9, 4.
TClause OldestFirst(const TProblem& problem) { return Sql("where FPROBLEMID = ? order by FID + 0", problem.FID); }

TClause NewestFirst(const TProblem& problem) { return Sql("where FPROBLEMID = ? order by FID + 0 desc", problem.FID); }

// The verdict and the machine are not sent for a new row. The file name is a different field in
// each entity, so the callers add it as the last argument.
TParameters NewRow(const TJudgedSource& source) {
  return Parameters(source.FID, source.FPROBLEMID, source.FAUTHORID, source.FPROBLEMWATCHID, source.FCREATED,
                    source.FSYNTAX, source.FCOMPILER);
}

// The caller sets the verdict and the machine in the object first; they are sent as they stand.
TParameters Claim(const TJudgedSource& source) { return Parameters(source.FID, source.FVERDICT, source.FMACHINE); }

// The submission, and the rows through which a change to it reaches the counters and the scoreboard.
TParameters Ids(const TAttempt& attempt) {
  return Parameters(attempt.FID, attempt.FPROBLEMID, attempt.FPROBLEMWATCHID);
}

}  // namespace

TStatus TExecutor::AttemptSelectSortIDD_R(TRows rows, TAttemptsPack& attempts) {
  return Attempts.Select(Engine, attempts, rows, Sql("order by FID desc"));
}

// The read transaction is renewed before the query; if that fails, its status is returned and the
// pack stays untouched.
TStatus TExecutor::AttemptSelectPendingSortIDD_R(TRows rows, TAttemptsPack& attempts) {
  const TStatus status = RenewReadTransaction(Engine);
  return Succeeded(status) ? Attempts.Select(Engine, attempts, rows, PendingNewestFirst()) : status;
}

TStatus TExecutor::AttemptSelectByPID_R(const TProblem& problem, TRows rows, TAttemptsPack& attempts) {
  return Attempts.Select(Engine, attempts, rows, OldestFirst(problem));
}

TStatus TExecutor::AttemptSelectByPIDSortIDD_R(const TProblem& problem, TRows rows, TAttemptsPack& attempts) {
  return Attempts.Select(Engine, attempts, rows, NewestFirst(problem));
}

TStatus TExecutor::AttemptSelectByAIDSortIDD_R(const TUser& author, TRows rows, TAttemptsPack& attempts) {
  return Attempts.Select(Engine, attempts, rows, Sql("where FAUTHORID = ? order by FID + 0 desc", author.FID));
}

TStatus TExecutor::AttemptSelectByPWIDSortIDD_R(const TProblemWatch& watch, TRows rows, TAttemptsPack& attempts) {
  return Attempts.Select(Engine, attempts, rows, Sql("where FPROBLEMWATCHID = ? order by FID + 0 desc", watch.FID));
}

TStatus TExecutor::AttemptGetByID(TAttempt& attempt) { return Attempts.GetByID(Engine, attempt); }

// Needs only attempt.FID. Success sets Loaded, but the fields other than the source stay as they
// were.
TStatus TExecutor::AttemptGetSolverSrcByID(TAttempt& attempt, std::string& source) {
  return Attempts.GetBlob(Engine, attempt, "FSOLVERSRC", source);
}

TStatus TExecutor::AttemptGetReportTxtByID(TAttempt& attempt, std::string& report) {
  return Attempts.GetBlob(Engine, attempt, "FREPORTTXT", report);
}

// The order of the two statements matters: the update finds its row by the FID that the procedure
// is given, so run first it would match nothing. Both are built after Create has drawn the id.
TStatus TExecutor::AttemptCreate(TAttempt& attempt, std::string_view source) {
  return Create(Engine, attempt, "GATTEMPT_GENID", [&] {
    return std::vector{Procedure("DATTEMPT_CREATE", NewRow(attempt), attempt.FSOLVERSRCFN),
                       Sql("update DATTEMPT set FSOLVERSRC = ? where FID = ?", TBlob{source}, attempt.FID)};
  });
}

TStatus TExecutor::AttemptCatch(const TAttempt& attempt) {
  return Write(Engine, Procedure("DATTEMPT_CATCH", Claim(attempt)));
}

TStatus TExecutor::AttemptSetReportTxt(const TAttempt& attempt, std::string_view report) {
  return Write(Engine, Sql("update DATTEMPT set FREPORTTXT = ? where FID = ?", TBlob{report}, attempt.FID));
}

// Ids come first, so the problem and the watch must be filled in as well as FID. The report is not
// sent here; it goes through AttemptSetReportTxt.
TStatus TExecutor::AttemptProps(const TAttempt& attempt) {
  return Write(Engine, Procedure("DATTEMPT_PROPS", Ids(attempt), attempt.FTESTID, attempt.FTIMEHIT, attempt.FMEMORYHIT,
                                 attempt.FVERDICT));
}

// Sends just the ids; the verdict and measurements held in the object play no part.
TStatus TExecutor::AttemptRejudge(const TAttempt& attempt) {
  return Write(Engine, Procedure("DATTEMPT_REJUDGE", Ids(attempt)));
}

TStatus TExecutor::AttemptSuspend(const TAttempt& attempt) {
  return Write(Engine, Procedure("DATTEMPT_SUSPEND", Ids(attempt)));
}

TStatus TExecutor::AttemptDelete(const TAttempt& attempt) {
  return Write(Engine, Procedure("DATTEMPT_DELETE", Ids(attempt)));
}

TStatus TExecutor::JudgeSelectSortIDD_R(TRows rows, TJudgesPack& judges) {
  return Judges.Select(Engine, judges, rows, Sql("order by FID desc"));
}

TStatus TExecutor::JudgeSelectPendingSortIDD_R(TRows rows, TJudgesPack& judges) {
  return Judges.Select(Engine, judges, rows, PendingNewestFirst());
}

TStatus TExecutor::JudgeSelectByPID_R(const TProblem& problem, TRows rows, TJudgesPack& judges) {
  return Judges.Select(Engine, judges, rows, OldestFirst(problem));
}

TStatus TExecutor::JudgeSelectByPIDSortIDD_R(const TProblem& problem, TRows rows, TJudgesPack& judges) {
  return Judges.Select(Engine, judges, rows, NewestFirst(problem));
}

TStatus TExecutor::JudgeGetByID(TJudge& judge) { return Judges.GetByID(Engine, judge); }

TStatus TExecutor::JudgeGetCheckerSrcByID(TJudge& judge, std::string& source) {
  return Judges.GetBlob(Engine, judge, "FCHECKERSRC", source);
}

// The checker's source, its program and its report are three blobs, each fetched by its own query.
TStatus TExecutor::JudgeGetCheckerTgtByID(TJudge& judge, std::string& program) {
  return Judges.GetBlob(Engine, judge, "FCHECKERTGT", program);
}

TStatus TExecutor::JudgeGetReportTxtByID(TJudge& judge, std::string& report) {
  return Judges.GetBlob(Engine, judge, "FREPORTTXT", report);
}

// The procedure precedes the update for the same reason as in AttemptCreate. If the writing fails,
// judge.FID already holds the drawn id, but Loaded is not set.
TStatus TExecutor::JudgeCreate(TJudge& judge, std::string_view source) {
  return Create(Engine, judge, "GJUDGE_GENID", [&] {
    return std::vector{Procedure("DJUDGE_CREATE", NewRow(judge), judge.FCHECKERSRCFN),
                       Sql("update DJUDGE set FCHECKERSRC = ? where FID = ?", TBlob{source}, judge.FID)};
  });
}

TStatus TExecutor::JudgeCatch(const TJudge& judge) { return Write(Engine, Procedure("DJUDGE_CATCH", Claim(judge))); }

// Unlike AttemptProps, this needs neither the problem nor the watch: FID and the verdict are all
// that is sent.
TStatus TExecutor::JudgeProps(const TJudge& judge) {
  return Write(Engine, Procedure("DJUDGE_PROPS", judge.FID, judge.FVERDICT));
}

// Replaces the whole program and leaves the verdict to JudgeProps, which is a separate write.
TStatus TExecutor::JudgeSetCheckerTgt(const TJudge& judge, std::string_view program) {
  return Write(Engine, Sql("update DJUDGE set FCHECKERTGT = ? where FID = ?", TBlob{program}, judge.FID));
}

TStatus TExecutor::JudgeSetReportTxt(const TJudge& judge, std::string_view report) {
  return Write(Engine, Sql("update DJUDGE set FREPORTTXT = ? where FID = ?", TBlob{report}, judge.FID));
}

TStatus TExecutor::JudgeDelete(const TJudge& judge) { return Write(Engine, Procedure("DJUDGE_DELETE", judge.FID)); }

}  // namespace velmarion
