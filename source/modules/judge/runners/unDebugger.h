// A runner: starts one compiler, solver or checker in confinement, measures it and turns its end into a verdict. The
// caller fills the settings, calls Run and reads the results; a runner is reused, by one thread at a time. The runners
// of one thread share its sandbox, and so the one helper process behind it.
//
// No program ever sees `Directory`. Each run gets a private, bounded directory that vanishes with it, and:
//  - in go copies of the `Files` and of `StdInFile`, nothing else. A solver is refused "pattern.txt" and every name
//    that begins with "checker" even when they are listed. Only a compiler also sees ../utils, read-only.
//  - out come `StdOutFile` and `StdErrFile`, always as fresh regular files. Only after a compiler also the regular
//    files that it left (`Products`).
//  - a checker also gets the report and gives it back, so that it can explain its verdict there.
// So the caller may treat `Directory` as its own: no link, FIFO or changed input can appear there.
#pragma once

#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "modules/core/unSyntax.h"
#include "modules/core/unVerdict.h"

namespace velmarion {

class TSandbox;
struct TRunReport;

enum class TRunMode { Compiler, Checker, Solver };

enum class TDebugLevel {
  Plain,     // confined like every run; ended after a minute whatever `TimeLimit` says, and a crash is no verdict
  Debugged,  // held to `TimeLimit`; a crash is a Runtime Error
  Watched,   // and its calls are put to the policy
};

enum class TRunEnd {
  Judged,      // `Result` holds the outcome, which is VInternalError for a program that could not be started
  Stopped,     // a stop was requested; the program is gone and there is no verdict
  Unconfined,  // confinement failed, see `ConfinementFailure`; there is no verdict, and the fault is not the program's
};

// In `Directory`; the runners' messages are appended to it.
constexpr std::string_view RunReportName = "report.txt";

class TDebugger {
 public:
  TDebugger(const TDebugger&) = delete;
  TDebugger& operator=(const TDebugger&) = delete;
  virtual ~TDebugger();

  // Split at blanks outside double quotes; no shell. A bare program name is looked for among `Files` first.
  std::string CommandLine;
  // The work area, ending in "/". The names below are bare names in it.
  std::string Directory;
  // What the program finds in its current directory; a missing one is left out. For a compiler: the source and the
  // products so far. For a solver: those and "input.txt". For a checker: its program and the test's files.
  std::vector<std::string> Files;
  std::string StdInFile;  // a missing one reads as empty
  std::string StdOutFile;
  std::string StdErrFile;
  TRunMode Mode = TRunMode::Solver;
  // A solver's language: in every one but C++ an exit code other than 0 tells of an uncaught exception.
  TSyntaxNumber Syntax = TSyntaxNumber::Cpp;
  int TimeLimit = 0;    // ms of wall time
  int MemoryLimit = 0;  // KB; a solver beyond it gets VRejectML, compilers and checkers have a generous bound instead
  TDebugLevel DebugLevel = TDebugLevel::Debugged;

  // VAccept for a run without fault; for a checker, the verdict that its exit code names.
  TVerdict Result = VAccept;
  int TimeUsed = 0;    // ms of CPU time
  int MemoryUsed = 0;  // KB, at the peak
  // The names that a compiler has added to `Directory`.
  std::vector<std::string> Products;
  // One line: why, and what to change.
  std::string ConfinementFailure;

  // Throws std::system_error when the report cannot be written.
  [[nodiscard]] TRunEnd Run(const std::stop_token& stop);

 protected:
  // The sandbox must outlive the runner.
  TDebugger(std::string_view className, TRuntimeClass runtime, TSandbox& sandbox);

 private:
  TRunReport RunConfined(const std::stop_token& stop);
  void AppendReport(std::string_view text) const;

  std::string_view ClassName;
  TRuntimeClass Runtime;
  TSandbox& Sandbox;
};

// The installation's bin/velmarion-sandbox.
std::string SandboxHelperPath();

}  // namespace velmarion
