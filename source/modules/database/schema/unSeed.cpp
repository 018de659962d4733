/*
 * Fills a fresh database with two accounts and a complete A+B problem: statements, tests and a
 * checker. The steps run in order through executor calls, and the first failure ends the chain
 * with its status. Later steps build on earlier ones: tests and checker take the FID that creation
 * gave the problem, and the checker names the first account as its author. The SQL rows and texts
 * are compiled in from include files.
 */
#include "modules/database/schema/unSeed.h"

#include <fmt/core.h>

#include "modules/core/text/unNames.h"
#include "modules/core/text/unText.h"
#include "modules/core/unData.h"
#include "modules/core/unPassword.h"
#include "modules/core/unTokens.h"
#include "modules/database/schema/unCreateDatabase.h"
#include "modules/database/schema/unSchemaScript.h"
#include "modules/database/unExecutor.h"
#include "modules/database/unProtocol.h"
#include "platform/unClock.h"

namespace velmarion {
namespace {

constexpr std::string_view Rows =
#include "modules/database/schema/seed/rows.sql.inc"
    ;
constexpr std::string_view StatementRu =
#include "modules/database/schema/seed/statement.ru.html.inc"
    ;
constexpr std::string_view StatementEn =
#include "modules/database/schema/seed/statement.en.html.inc"
    ;
constexpr std::string_view Checker =
#include "modules/database/schema/seed/samples/checker.cpp.inc"
    ;

// Relies on SeedDatabase adding "Admin" before any other account; AddChecker uses it as the
// author.
constexpr int AdminId = 1;
// The largest sum is 2000000000 and the smallest -1999999999. Both fit a 32-bit int, so a + b in
// AddTests does not overflow; larger summands would need a wider type there.
constexpr std::pair<int, int> Summands[] = {
    {2, 3}, {0, 0}, {-17, 5}, {1000000000, 1000000000}, {-1000000000, -999999999}};

// An account whose password is not set gets no hash, which nothing typed can match.
TStatus AddAccount(TExecutor& executor, const std::string& name, TUserKind kind, const std::string& password) {
  TUser user(executor.Recycle);
  user.FKIND = kind;
  user.FREGISTERED = SystemClock().Now();
  user.FNAME = name;
  user.FNAMEHSH = MakeNameHsh(name);
  user.FNAMEUNQ = MakeNameUnq(name);
  if (!Trim(password).empty()) user.FPASSCRYPT = HashPassword(password);
  user.FSESSION = MakeSessionToken();
  user.FANCHOR = MakeSessionToken();
  return executor.UserCreate(user);
}

TStatus AddProblem(TExecutor& executor, TProblem& problem) {
  // Section 1 and volume 1 are taken as given here, so the fixed rows must go in before the
  // seeding.
  problem.FSECTIONID = problem.FVOLUMEID = 1;
  problem.FCREATED = SystemClock().Now();
  problem.FDIFFICULTY = 1;
  problem.FREADINESS = TReadiness::Ready;
  problem.SetDefaultLimits();
  problem.FNAMERU = problem.FNAMEEN = "A+B";
  problem.FHINTRU = "Сложить два числа";
  problem.FHINTEN = "Add two numbers";

  // The sequence is set to one less because the next value drawn is one more: 29 here makes the
  // problem 30. It has to happen before ProblemCreate draws the FID. The number is written into
  // the text because this statement takes no parameters.
  TStatus status = Write(executor.Engine, Sql(fmt::format("set generator GPROBLEM_ID to {}", FirstProblemId - 1)));
  if (Succeeded(status)) status = executor.ProblemCreate(problem);
  if (Failed(status)) return status;
  return executor.ProblemSetStatements(problem, NormalizeLineBreaks(StatementRu), NormalizeLineBreaks(StatementEn));
}

TStatus AddTests(TExecutor& executor, const TProblem& problem) {
  TTest test(executor.Recycle);
  test.FPROBLEMID = problem.FID;
  for (const auto& [a, b] : Summands) {
    // One object serves all the tests; raising the number before each creation numbers them in the
    // order of Summands and keeps the file names distinct.
    ++test.FNUMBER;
    test.FINPUTTXTFN = fmt::format("input{}.txt", test.FNUMBER);
    test.FPATTERNTXTFN = fmt::format("pattern{}.txt", test.FNUMBER);
    // The pair -17 and 5 gives the input "-17\r\n5\r\n" and the pattern "-12\r\n", the single
    // number that the checker reads.
    const TStatus status = executor.TestCreate(test, fmt::format("{}\r\n{}\r\n", a, b), fmt::format("{}\r\n", a + b));
    if (Failed(status)) return status;
  }
  return TStatus::Ok;
}

// It waits to be built by whichever C++ compiler the judging machine has.
TStatus AddChecker(TExecutor& executor, const TProblem& problem) {
  TJudge checker(executor.Recycle);
  // A reference into the checker's own watch, so what is set here and by ProblemWatchCreate is
  // seen through both.
  TProblemWatch& watch = *checker.ProblemWatch;
  checker.FPROBLEMID = watch.FPROBLEMID = problem.FID;
  checker.FAUTHORID = watch.FAUTHORID = AdminId;
  checker.FCREATED = watch.FCHECKED = problem.FCREATED;
  checker.FCOMPILER = MakeCompilerID(TSyntaxNumber::Cpp, UnknownCompilerName);
  checker.FCHECKERSRCFN = "checker.cpp";

  const TStatus status = executor.ProblemWatchCreate(watch);
  // The watch has its FID only after it is created, and JudgeCreate needs it for the link. After a
  // failure the value goes unused, as JudgeCreate is skipped.
  checker.FPROBLEMWATCHID = watch.FID;
  return Succeeded(status) ? executor.JudgeCreate(checker, NormalizeLineBreaks(Checker)) : status;
}

}  // namespace

// Kept apart from SeedDatabase because these rows go in as plain SQL right after the schema,
// before there is an engine.
std::vector<TSql> FixedRows() { return SplitScript(Rows); }

TStatus SeedDatabase(TEngine& engine, const TConfiguration& configuration) {
  // Declared first and so destroyed last, after the executor and the problem that were given it.
  TRecycle recycle;
  TExecutor executor(engine, recycle);
  TProblem problem(recycle);

  TStatus status = AddAccount(executor, "Admin", TUserKind::Administrator, configuration.InitialAdminPassword);
  if (Succeeded(status))
    status = AddAccount(executor, "User01", TUserKind::Participant, configuration.InitialUserPassword);
  if (Succeeded(status)) status = AddProblem(executor, problem);
  if (Succeeded(status)) status = AddTests(executor, problem);
  return Succeeded(status) ? AddChecker(executor, problem) : status;
}

}  // namespace velmarion
