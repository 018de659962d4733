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
// What a program writes to a pipe or a pair of sockets lies in the kernel, so each one that it makes is charged as its
// memory for all that it could hold: 64 KB a pipe, four socket buffers a pair (4 x 208 KB by default). No run-time
// makes a pipe, and only a Java VM a pair, once: a solver is charged at most 1 MB for pipes, and a Java one 0.8 MB
// more.
constexpr uint64_t SolverPipes = 16;
// All its threads count towards its time, so on more processors a run-time would charge it for larger pools of threads
// and collectors: a solution costs the same on every judging machine only when each has one.
constexpr uint64_t SolverProcessors = 1;
// For compilers and checkers: more than any honest one needs, and less than would hurt the server. Their pipes and
// socket pairs may be charged 4 MB and 3.3 MB.
constexpr TRunLimits GenerousLimits{
    .MemoryBytes = 2048 * Megabyte, .OutputBytes = 256 * Megabyte, .Tasks = 256, .Pipes = 64, .SocketPairs = 4};

TRunLimits LimitsOf(const TDebugger& runner, TRuntimeClass runtime) {
  TRunLimits limits = GenerousLimits;
  if (runner.Mode == TRunMode::Solver) {
    limits = {.MemoryBytes = std::max(runner.MemoryLimit, 0) * Kilobyte,
              .OutputBytes = SolverOutput,
              .Tasks = SolverTasks,
              .Pipes = SolverPipes,
              .SocketPairs = runtime == TRuntimeClass::JavaVM ? 1U : 0U,
              .Processors = SolverProcessors};
  }
  limits.WallTime =
      runner.DebugLevel == TDebugLevel::Plain ? PlainRunTime : std::chrono::milliseconds(runner.TimeLimit);
  // So that no program burns more of the machine than one busy thread could in that time.
  limits.CpuTime = limits.WallTime;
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

TRunRequest MakeRunRequest(const TDebugger& runner, TRuntimeClass runtime) {
  TRunRequest request{.Arguments = SplitCommandLine(runner.CommandLine),
                      .Limits = LimitsOf(runner, runtime),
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
