// What the judging thread adds to the programs that it runs, and what it costs when there is nothing to do.
#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

#include "modules/database/schema/unCreateDatabase.h"
#include "modules/database/unProtocol.h"
#include "modules/judge/unThreadDebugger.h"
#include "platform/unFiles.h"
#include "support/unJudgingInstallation.h"
#include "unBench.h"

namespace velmarion {
namespace {

constexpr int ParticipantId = 2;

void RunCycle(TThreadDebugger& thread, TEngine& engine) {
  TBackgroundTask task(TThreadDebugger::ClassName, engine);
  thread.PerformAttempts(task);
  thread.PerformJudges(task);
}

// Gives the first problem `count` small tests and a checker that accepts anything.
void MakeTrivialProblem(TJudgingInstallation& site, int count) {
  Check(Write(site.Database.Engine, Sql("delete from DTEST")));
  Check(Write(site.Database.Engine, Sql("delete from DJUDGE")));
  for (int number = 1; number <= count; ++number) {
    TTest test(site.Recycle);
    test.FPROBLEMID = FirstProblemId;
    test.FNUMBER = number;
    Check(site.Executor.TestCreate(test, "2\r\n2\r\n", "4\r\n"));
  }
  TJudge checker(site.Recycle);
  checker.FPROBLEMID = FirstProblemId;
  Check(site.Executor.JudgeCreate(checker, site.Root.ReadCheckoutFile("bench/samples/accepts_anything.cpp")));
}

void MeasureOneTest() {
  constexpr int Tests = 50;
  TJudgingInstallation site;
  TThreadDebugger thread(site.Database.Engine, site.Clock);
  const auto judge = [&](const std::string& source) {
    TAttempt& attempt = site.Submit(FirstProblemId, ParticipantId, TSyntaxNumber::Cpp, source);
    RunCycle(thread, site.Database.Engine);
    Check(site.Executor.AttemptGetByID(attempt));
    if (attempt.FVERDICT != VAccept) throw std::runtime_error("the trivial solution was not accepted");
  };
  MakeTrivialProblem(site, Tests);
  RunCycle(thread, site.Database.Engine);
  judge(site.Root.ReadCheckoutFile("bench/samples/does_nothing.cpp"));

  // From here on the built program is what is submitted, which leaves the compiler out of the figure.
  const std::string program = site.Root / "program";
  CopyFile(WorkFilePath("solver.exe"), program);
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  Compilers = {{.Enabled = true, .SourceFile = "solver.exe", .ExecuteLine = "solver.exe"}};
  const std::string image = ReadFile(program).value();

  const TMeasurement all = TimeInTurns(
      7, [&] { judge(image); },
      [&] {
        for (int i = 0; i < Tests; ++i) RunBare(program);
      });
  Report("one trivial test: solver, checker and database, against posix_spawn",
         {all.Figure / Tests, all.Reference / Tests}, "ms", {TTarget::AtMost, 20});
}

// Each row is made waiting and then judged, so that the indexes have the history that real ones would.
void FillArchive(TEngine& engine, int count) {
  Check(
      Write(engine, Sql(fmt::format("execute block as declare N integer = 1; begin while (N <= {}) do begin "
                                    "insert into DATTEMPT (FID, FPROBLEMID, FAUTHORID, FPROBLEMWATCHID, FTESTID, "
                                    "FCREATED, FTIMEHIT, FMEMORYHIT, FSYNTAX, FCOMPILER, FVERDICT, FMACHINE, "
                                    "FSOLVERSRCFN) values (:N, :N / 200, mod(:N, 1000), :N / 4, 0, current_timestamp, "
                                    "0, 0, 0, 0, 0, 0, ''); N = N + 1; end end",
                                    count))));
  Check(Write(engine, Sql("update DATTEMPT set FVERDICT = 11 + mod(FID, 2)")));
}

void MeasureIdleCycle() {
  TJudgingInstallation site;
  TTestDatabase archive;
  FillArchive(archive.Engine, 100000);
  TThreadDebugger withArchive(archive.Engine, site.Clock);
  TThreadDebugger without(site.Database.Engine, site.Clock);
  // The first cycle builds the checker of the first problem.
  RunCycle(withArchive, archive.Engine);
  RunCycle(without, site.Database.Engine);

  Report("an idle judging cycle with 100,000 judged submissions, against one with none",
         TimeInTurns(
             2000, [&] { RunCycle(withArchive, archive.Engine); }, [&] { RunCycle(without, site.Database.Engine); }),
         "ms", {TTarget::AtMost, 1.2});
}

const TBenchmark OneTest("judging", MeasureOneTest);
const TBenchmark IdleCycle("idle", MeasureIdleCycle);

}  // namespace
}  // namespace velmarion
