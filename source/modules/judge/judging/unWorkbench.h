#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "modules/core/unData.h"
#include "modules/judge/judging/unWorkArea.h"
#include "modules/judge/runners/unDebuggerWin32Custom.h"
#include "modules/judge/runners/unDebuggerWin32DotNet.h"
#include "modules/judge/runners/unDebuggerWin32JavaVM.h"
#include "modules/judge/runners/unDebuggerWin32Native.h"
#include "platform/confinement/unSandbox.h"
#include "platform/unClock.h"

namespace velmarion {

// A verdict, or none when the work was broken off for a reason that is not the program's. It is then done again later.
using TOutcome = std::optional<TVerdict>;

// What a compiler entry calls its program: the word in its file names and command lines, and what replaces it.
constexpr std::string_view SolverName = "solver";
constexpr std::string_view CheckerName = "checker";

bool IsUsable(const TCompiler& compiler);

// A built checker: the one file that is stored of it, and how it is run.
struct TCheckerProgram {
  std::string FileName;
  std::string CommandLine;
};

// Nothing when this machine cannot run the checker. A native one needs no compiler for that.
std::optional<TCheckerProgram> CheckerProgramOf(const TJudge& checker);

// Builds and runs programs in the work area, with the four runners. It belongs to the judging thread.
class TWorkbench {
 public:
  // The configuration names the sandbox's helper by then.
  explicit TWorkbench(TClock& clock) : Clock(clock) {}

  // Whether programs can be confined and their files written. When not, the error log says why, once.
  bool IsReady();
  // Something keeps this machine from judging; it is logged unless it is what was logged last.
  void ReportTrouble(const std::string& reason);
  // Judging has worked, so the same trouble would be news again.
  void ForgetTrouble() { LastTrouble.clear(); }

  // VAccept when the program `name` has been built; the solver that runs next is that program.
  TOutcome Build(const TCompiler& compiler, std::string_view name, std::string_view source,
                 const std::stop_token& stop);
  // On the input in the work area, within the limits of the attempt's Problem. Raises FTIMEHIT and FMEMORYHIT.
  TOutcome RunSolver(TAttempt& attempt, TDebugLevel level, const std::stop_token& stop);
  // On the input, the output and the pattern in the work area.
  TOutcome RunChecker(const TCheckerProgram& checker, TSyntaxNumber runAs, const std::stop_token& stop);

 private:
  TDebugger& RunnerOfSyntax(TSyntaxNumber syntax);
  TOutcome Compile(const std::string& commandLine, const std::string& target, const TStandardFiles& files,
                   const std::stop_token& stop);
  TOutcome WaitForFile(const std::string& name, const std::stop_token& stop);
  TOutcome Run(TDebugger& runner, const TStandardFiles& files, const std::stop_token& stop);

  TClock& Clock;
  TSandbox Sandbox{SandboxHelperPath()};
  TDebuggerWin32Native Native{Sandbox};
  TDebuggerWin32JavaVM JavaVM{Sandbox};
  TDebuggerWin32DotNet DotNet{Sandbox};
  TDebuggerWin32Custom Custom{Sandbox};

  std::vector<std::string> ProgramFiles;  // the source and what has been built from it
  bool Ready = false;
  std::string LastTrouble;
};

}  // namespace velmarion
