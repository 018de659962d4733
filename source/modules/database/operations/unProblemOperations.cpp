/*
 * Stores problems: lists them by contest, section or volume, loads one or its statements, and
 * creates, edits and deletes it. Reads go through one table descriptor, while most writes call
 * stored procedures whose arguments come from shared parameter groups. The groups keep creation
 * and editing in step, since both pass the same fields in the same order. Statements are blobs
 * with their own reads and their own update, so creating a problem does not pass them.
 */
#include "modules/core/entities/unCollection.h"
#include "modules/core/entities/unProblem.h"
#include "modules/database/operations/unEntityTable.h"

namespace velmarion {
namespace {

// The names and the fields must agree place by place. Swapping two names in the text, such as
// FNAMERU and FNAMEEN, compiles as before and puts each value into the other field. FSTATEMENTRU
// and FSTATEMENTEN are not listed, so ProblemGetByID leaves the statements to the blob reads.
constexpr TEntityTable<TProblem> Problems{
    "DPROBLEM",
    "FID, FCONTESTID, FSECTIONID, FVOLUMEID, FDISCUSSID, FCREATED, FATTEMPTSCOUNT, FACCEPTSCOUNT, FREJECTSCOUNT, "
    "FPERCENTAGE, FSTYLE, FDIFFICULTY, FREADINESS, FAUTOLIMITS, FTIMELIMITNATIVE, FTIMELIMITJAVAVM, "
    "FTIMELIMITDOTNET, FTIMELIMITCUSTOM, FMEMORYLIMITNATIVE, FMEMORYLIMITJAVAVM, FMEMORYLIMITDOTNET, "
    "FMEMORYLIMITCUSTOM, FPRECONTESTRU, FPRECONTESTEN, FPRESECTIONRU, FPRESECTIONEN, FPREVOLUMERU, FPREVOLUMEEN, "
    "FNAMERU, FNAMEEN, FHINTRU, FHINTEN, FNOTERU, FNOTEEN",
    [](TProblem& row) {
      return Columns(row.FID, row.FCONTESTID, row.FSECTIONID, row.FVOLUMEID, row.FDISCUSSID, row.FCREATED,
                     row.FATTEMPTSCOUNT, row.FACCEPTSCOUNT, row.FREJECTSCOUNT, row.FPERCENTAGE, row.FSTYLE,
                     row.FDIFFICULTY, row.FREADINESS, row.FAUTOLIMITS, row.FTIMELIMITNATIVE, row.FTIMELIMITJAVAVM,
                     row.FTIMELIMITDOTNET, row.FTIMELIMITCUSTOM, row.FMEMORYLIMITNATIVE, row.FMEMORYLIMITJAVAVM,
                     row.FMEMORYLIMITDOTNET, row.FMEMORYLIMITCUSTOM, row.FPRECONTESTRU, row.FPRECONTESTEN,
                     row.FPRESECTIONRU, row.FPRESECTIONEN, row.FPREVOLUMERU, row.FPREVOLUMEEN, row.FNAMERU, row.FNAMEEN,
                     row.FHINTRU, row.FHINTEN, row.FNOTERU, row.FNOTEEN);
    }};

// Contest, section and volume, in the order in which the procedures that create, edit and delete a
// problem take them right after FID.
TParameters Places(const TProblem& problem) {
  return Parameters(problem.FCONTESTID, problem.FSECTIONID, problem.FVOLUMEID);
}

// Serves both as procedure arguments, through Properties, and as values for the "?" marks in
// ProblemSetLimits. The order is therefore fixed twice: FAUTOLIMITS, the four time limits, then
// the four memory limits.
TParameters Limits(const TProblem& problem) {
  return Parameters(problem.FAUTOLIMITS, problem.FTIMELIMITNATIVE, problem.FTIMELIMITJAVAVM, problem.FTIMELIMITDOTNET,
                    problem.FTIMELIMITCUSTOM, problem.FMEMORYLIMITNATIVE, problem.FMEMORYLIMITJAVAVM,
                    problem.FMEMORYLIMITDOTNET, problem.FMEMORYLIMITCUSTOM);
}

// The nine values of Limits take their places between FREADINESS and FPRECONTESTRU as if written
// out here. A field added or moved changes the arguments of DPROBLEM_CREATE and DPROBLEM_PROPS
// alike, so both procedures must follow.
TParameters Properties(const TProblem& problem) {
  return Parameters(problem.FSTYLE, problem.FDIFFICULTY, problem.FREADINESS, Limits(problem), problem.FPRECONTESTRU,
                    problem.FPRECONTESTEN, problem.FPRESECTIONRU, problem.FPRESECTIONEN, problem.FPREVOLUMERU,
                    problem.FPREVOLUMEEN, problem.FNAMERU, problem.FNAMEEN, problem.FHINTRU, problem.FHINTEN,
                    problem.FNOTERU, problem.FNOTEEN);
}

}  // namespace

TStatus TExecutor::ProblemSelectByCIDSortPCA_R(const TContest& contest, TRows rows, TProblemsPack& problems) {
  // Problems with the same prefix go by Russian name, and FID settles what is still equal, so the
  // order is definite.
  return Problems.Select(Engine, problems, rows,
                         Sql("where FCONTESTID = ? order by FPRECONTESTRU, FNAMERU, FID", contest.FID));
}

TStatus TExecutor::ProblemSelectBySIDSortPSA_R(const TSection& section, TRows rows, TProblemsPack& problems) {
  return Problems.Select(Engine, problems, rows,
                         Sql("where FSECTIONID = ? order by FPRESECTIONRU, FNAMERU, FID", section.FID));
}

TStatus TExecutor::ProblemSelectBySIDSortDSA_R(const TSection& section, TRows rows, TProblemsPack& problems) {
  // Difficulty leads here, so the prefix and the name decide only among problems of equal
  // difficulty.
  return Problems.Select(Engine, problems, rows,
                         Sql("where FSECTIONID = ? order by FDIFFICULTY, FPRESECTIONRU, FNAMERU, FID", section.FID));
}

TStatus TExecutor::ProblemSelectByVIDSortPVA_R(const TVolume& volume, TRows rows, TProblemsPack& problems) {
  return Problems.Select(Engine, problems, rows,
                         Sql("where FVOLUMEID = ? order by FPREVOLUMERU, FNAMERU, FID", volume.FID));
}

TStatus TExecutor::ProblemSelectByVIDSortDVA_R(const TVolume& volume, TRows rows, TProblemsPack& problems) {
  return Problems.Select(Engine, problems, rows,
                         Sql("where FVOLUMEID = ? order by FDIFFICULTY, FPREVOLUMERU, FNAMERU, FID", volume.FID));
}

TStatus TExecutor::ProblemGetByID(TProblem& problem) { return Problems.GetByID(Engine, problem); }

TStatus TExecutor::ProblemGetStatementRuByID(TProblem& problem, std::string& statement) {
  return Problems.GetBlob(Engine, problem, "FSTATEMENTRU", statement);
}

TStatus TExecutor::ProblemGetStatementEnByID(TProblem& problem, std::string& statement) {
  return Problems.GetBlob(Engine, problem, "FSTATEMENTEN", statement);
}

TStatus TExecutor::ProblemCreate(TProblem& problem) {
  return Create(Engine, problem, "GPROBLEM_GENID", [&] {
    // FDISCUSSID is not passed; ProblemSetDiscussID or ProblemProps stores it later.
    return Procedure("DPROBLEM_CREATE", problem.FID, Places(problem), problem.FCREATED, Properties(problem));
  });
}

// Sends FDISCUSSID where ProblemCreate sends FCREATED; otherwise the two argument lists are the
// same. The whole set of properties goes out from the object, so load the problem before changing
// a field, or the unloaded ones go out with their initial values.
TStatus TExecutor::ProblemProps(const TProblem& problem) {
  return Write(Engine,
               Procedure("DPROBLEM_PROPS", problem.FID, Places(problem), problem.FDISCUSSID, Properties(problem)));
}

TStatus TExecutor::ProblemSetDiscussID(const TProblem& problem) {
  // Touches one column, so an object whose other fields are out of date can still be used.
  return Write(Engine, Sql("update DPROBLEM set FDISCUSSID = ? where FID = ?", problem.FDISCUSSID, problem.FID));
}

TStatus TExecutor::ProblemSetLimits(const TProblem& problem) {
  // Nine marks for Limits come first and one for FID last. If Limits grew to ten values with no
  // new mark here, the tenth would land on the mark meant for FID.
  return Write(Engine, Sql("update DPROBLEM set FAUTOLIMITS = ?, "
                           "FTIMELIMITNATIVE = ?, FTIMELIMITJAVAVM = ?, FTIMELIMITDOTNET = ?, FTIMELIMITCUSTOM = ?, "
                           "FMEMORYLIMITNATIVE = ?, FMEMORYLIMITJAVAVM = ?, FMEMORYLIMITDOTNET = ?, "
                           "FMEMORYLIMITCUSTOM = ? where FID = ?",
                           Limits(problem), problem.FID));
}

TStatus TExecutor::ProblemSetStatements(const TProblem& problem, std::string_view statementRu,
                                        std::string_view statementEn) {
  // Both languages are written by one statement, so a caller who changes one must pass the present
  // text of the other as well; an empty text would replace what is stored.
  return Write(Engine, Sql("update DPROBLEM set FSTATEMENTRU = ?, FSTATEMENTEN = ? where FID = ?", TBlob{statementRu},
                           TBlob{statementEn}, problem.FID));
}

TStatus TExecutor::ProblemClear(const TProblem& problem) {
  // The contest goes along with the key, here as in ProblemRejudge and ProblemSuspend, so the
  // object must carry its FCONTESTID and not just its FID.
  return Write(Engine, Procedure("DPROBLEM_CLEAR", problem.FID, problem.FCONTESTID));
}

TStatus TExecutor::ProblemRejudge(const TProblem& problem) {
  return Write(Engine, Procedure("DPROBLEM_REJUDGE", problem.FID, problem.FCONTESTID));
}

TStatus TExecutor::ProblemSuspend(const TProblem& problem) {
  return Write(Engine, Procedure("DPROBLEM_SUSPEND", problem.FID, problem.FCONTESTID));
}

TStatus TExecutor::ProblemDelete(const TProblem& problem) {
  // Takes all three places besides FID, so a problem that holds nothing but its key has to be
  // loaded first.
  return Write(Engine, Procedure("DPROBLEM_DELETE", problem.FID, Places(problem)));
}

}  // namespace velmarion
