#include "modules/judge/runners/unRunRequest.h"

#include <algorithm>

#include "modules/core/unConfiguration.h"
#include "modules/judge/runners/unCommandLine.h"

namespace velmarion {

namespace {

constexpr uint64_t Kilobyte = 1 << 10;
constexpr uint64_t Megabyte = 1 << 20;

constexpr std::chrono::seconds PlainRunTime(60);
constexpr uint64_t SolverOutput = 64 * Megabyte;
// A Java VM alone takes two dozen threads, and more on a larger machine.
constexpr uint64_t SolverTasks = 64;
// For compilers and checkers: more than any honest one needs, and less than would hurt the server.
constexpr TRunLimits GenerousLimits{.MemoryBytes = 2048 * Megabyte, .OutputBytes = 256 * Megabyte, .Tasks = 256};

TRunLimits LimitsOf(const TDebugger& runner) {
  TRunLimits limits = GenerousLimits;
  if (runner.Mode == TRunMode::Solver) {
    limits = {
        .MemoryBytes = std::max(runner.MemoryLimit, 0) * Kilobyte, .OutputBytes = SolverOutput, .Tasks = SolverTasks};
  }
  limits.WallTime =
      runner.DebugLevel == TDebugLevel::Plain ? PlainRunTime : std::chrono::milliseconds(runner.TimeLimit);
  return limits;
}

// A solver may have had a file of such a name built, which the judge has since replaced with the real one.
bool IsSecretFromSolvers(std::string_view name) { return name == "pattern.txt" || name.starts_with("checker"); }

void ShowCompilers(TRunRequest& request) {
  for (const TCompiler& compiler : Compilers) {
    if (!compiler.Enabled) continue;
    request.ShownPaths.push_back(compiler.CompilerPath);
    if (compiler.AddPathVariable.empty()) continue;
    request.ShownPaths.push_back(compiler.AddPathVariable);
    request.SearchPath.push_back(compiler.AddPathVariable);
  }
}

}  // namespace

TRunRequest MakeRunRequest(const TDebugger& runner) {
  TRunRequest request{.Arguments = SplitCommandLine(runner.CommandLine),
                      .Limits = LimitsOf(runner),
                      .Directory = runner.Directory,
                      .Files = runner.Files,
                      .StdInFile = runner.StdInFile,
                      .StdOutFile = runner.StdOutFile,
                      .StdErrFile = runner.StdErrFile,
                      // Either may lie under /usr, or beside a compiler.
                      .HiddenPaths = {Configuration.RootDirectory, Configuration.DatabaseFile}};
  ShowCompilers(request);
  if (runner.Mode == TRunMode::Solver) std::erase_if(request.Files, IsSecretFromSolvers);
  // Only a solver's memory is tight enough for the room of what it was given to matter.
  request.FilesWritable = runner.Mode != TRunMode::Solver;
  if (runner.Mode == TRunMode::Checker) {
    request.NotesFile = RunReportName;
    request.Files.push_back(request.NotesFile);
  }
  if (runner.Mode == TRunMode::Compiler) {
    request.KeepFiles = true;
    request.UtilsDirectory = Configuration.UtilsDirectory();
  }
  return request;
}

}  // namespace velmarion
