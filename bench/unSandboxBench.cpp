// What confinement adds to the start of a program.
#include <filesystem>
#include <stdexcept>

#include "modules/core/unConfiguration.h"
#include "modules/judge/runners/unDebuggerWin32Native.h"
#include "platform/confinement/unSandbox.h"
#include "platform/unFiles.h"
#include "support/unUnprivilegedInstallation.h"
#include "unBench.h"

namespace velmarion {
namespace {

// A single runner serves first as the compiler and then as the solver: MeasureOneRun builds
// solver.exe inside the sandbox, then times confined runs of it against RunBare on the same file.
// Any run not judged as accepted throws, so a failed start cannot count as a fast one.
void RunConfined(TDebugger& runner) {
  if (runner.Run({}) != TRunEnd::Judged || runner.Result != VAccept) {
    throw std::runtime_error(runner.CommandLine + " failed: " + runner.ConfinementFailure);
  }
}

void MeasureOneRun(TDebugger& runner, const std::string& linking) {
  runner.CommandLine = "g++ -O2 -osolver.exe solver.cpp " + linking;
  runner.Files = {"solver.cpp"};
  runner.Mode = TRunMode::Compiler;
  runner.DebugLevel = TDebugLevel::Plain;
  RunConfined(runner);
  const std::string program = runner.Directory + "solver.exe";
  // RunBare starts the file directly, so its owner needs the right to execute it.
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);

  // The build left its own command, files, mode and debug level in the runner, so all four are set
  // anew.
  runner.CommandLine = "solver.exe";
  runner.Files = {"solver.exe"};
  runner.Mode = TRunMode::Solver;
  runner.DebugLevel = TDebugLevel::Watched;
  Report("one confined and watched run (" + linking + "), against posix_spawn",
         TimeInTurns(
             500, [&] { RunConfined(runner); }, [&] { RunBare(program); }),
         "ms", {TTarget::AtMost, 6});
}

void MeasureSandbox() {
  const TUnprivilegedInstallation installation;
  Configuration = {.RootDirectory = installation.Path(), .StrictSV = true};
  TSandbox sandbox(SandboxHelperPath());
  TDebuggerWin32Native runner(sandbox);
  runner.Directory = Configuration.WorkAreaDirectory();
  runner.StdOutFile = "stdout";
  runner.StdErrFile = "stderr";
  runner.TimeLimit = 10000;
  runner.MemoryLimit = 65536;
  WriteFile(runner.Directory + "solver.cpp", installation.ReadCheckoutFile("bench/samples/does_nothing.cpp"));

  MeasureOneRun(runner, "-pie");
  // A static program needs no dynamic loader at its start, unlike the one before. This build
  // replaces the earlier solver.exe.
  MeasureOneRun(runner, "-static");
  Configuration = {};
}

const TBenchmark Benchmark("sandbox", MeasureSandbox);

}  // namespace
}  // namespace velmarion
