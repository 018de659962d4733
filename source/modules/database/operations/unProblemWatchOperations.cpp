/*
 * Keeps the rows that join a problem to an author, with their counts, flags and remarker value. A
 * row is found by FID or by the pair of problem and author, and one condition and one parameter
 * group serve the pair in both the single and the many-row lookup. All writes go through stored
 * procedures.
 */
#include "modules/core/entities/unAttempt.h"
#include "modules/core/entities/unProblem.h"
#include "modules/database/operations/unEntityTable.h"

namespace velmarion {
namespace {

constexpr TEntityTable<TProblemWatch> Watches{
    "DPROBLEMWATCH",
    "FID, FPROBLEMID, FAUTHORID, FCHECKED, FATTEMPTSCOUNT, FACCEPTSCOUNT, FREJECTSCOUNT, FPERCENTAGE, FREMARKER, "
    "FINFAV, FINREC, FINSUB, FSEEBWLINS, FSEEMWLINS",
    [](TProblemWatch& row) {
      return Columns(row.FID, row.FPROBLEMID, row.FAUTHORID, row.FCHECKED, row.FATTEMPTSCOUNT, row.FACCEPTSCOUNT,
                     row.FREJECTSCOUNT, row.FPERCENTAGE, row.FREMARKER, row.FINFAV, row.FINREC, row.FINSUB,
                     row.FSEEBWLINS, row.FSEEMWLINS);
    }};

// The marks take the values of Owners by position, problem first and author second, so the two
// must change together.
constexpr const char* ByPIDAID = "where FPROBLEMID = ? and FAUTHORID = ?";

TParameters Owners(const TProblemWatch& watch) { return Parameters(watch.FPROBLEMID, watch.FAUTHORID); }

}  // namespace

// Two keepers that read the same marker leave it below 0. Two ranges, unlike "<>", are found in the index, so that
// the many watches at 0 cost nothing.
TStatus TExecutor::ProblemWatchSelectSortRMK_R(TRows rows, TProblemWatchesPack& watches) {
  // Positive markers come first, the largest leading, and those below 0 last, as in 3, 1, -1.
  return Watches.Select(Engine, watches, rows, Sql("where FREMARKER > 0 or FREMARKER < 0 order by FREMARKER desc"));
}

TStatus TExecutor::ProblemWatchSelectByPID(const TProblem& problem, TProblemWatchesPack& watches) {
  // Adding 0 makes FID an expression, which keeps Firebird from walking the FID index for the
  // order; it can pick the rows by FPROBLEMID and sort just those.
  return Watches.Select(Engine, watches, Sql("where FPROBLEMID = ? order by FID + 0", problem.FID));
}

TStatus TExecutor::ProblemWatchGetByID(TProblemWatch& watch) { return Watches.GetByID(Engine, watch); }

TStatus TExecutor::ProblemWatchGetByPIDAID(TProblemWatch& watch) {
  return Watches.Get(Engine, watch, Sql(ByPIDAID, Owners(watch)));
}

TStatus TExecutor::ProblemWatchGetByPIDAID_NX(const TProblemWatchesPack& watches) {
  // Each watch in the pack must hold its FPROBLEMID and FAUTHORID beforehand, since Owners takes
  // the parameters from it.
  return Watches.GetEach(Engine, watches, ByPIDAID, Owners);
}

TStatus TExecutor::ProblemWatchCreate(TProblemWatch& watch) {
  return Create(Engine, watch, "GPROBLEMWATCH_GENID", [&] {
    // The counts, FPERCENTAGE and FREMARKER are not passed, so values set in them before the call
    // do not reach the database.
    return Procedure("DPROBLEMWATCH_CREATE", watch.FID, Owners(watch), watch.FCHECKED, watch.FINFAV, watch.FINREC,
                     watch.FINSUB);
  });
}

TStatus TExecutor::ProblemWatchClear(const TProblemWatch& watch) {
  return Write(Engine, Procedure("DPROBLEMWATCH_CLEAR", watch.FID, watch.FPROBLEMID));
}

TStatus TExecutor::ProblemWatchRejudge(const TProblemWatch& watch) {
  return Write(Engine, Procedure("DPROBLEMWATCH_REJUDGE", watch.FID, watch.FPROBLEMID));
}

TStatus TExecutor::ProblemWatchSuspend(const TProblemWatch& watch) {
  return Write(Engine, Procedure("DPROBLEMWATCH_SUSPEND", watch.FID, watch.FPROBLEMID));
}

// Takes differences and not totals, so callers need not agree on the present values. Two keepers
// that both read a marker of 2 and each send -2 bring it to -2, the case for which the marker list
// also looks below 0.
TStatus TExecutor::ProblemWatchRemark(const TProblemWatch& watch, int attemptsDelta, int acceptsDelta, int rejectsDelta,
                                      int remarkerDelta) {
  return Write(Engine, Procedure("DPROBLEMWATCH_REMARK", watch.FID, Owners(watch), attemptsDelta, acceptsDelta,
                                 rejectsDelta, remarkerDelta));
}

}  // namespace velmarion
