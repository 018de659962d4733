#include "modules/judge/judging/unWorkbench.h"

#include <algorithm>
#include <climits>

#include "modules/core/unConfiguration.h"
#include "modules/core/unLog.h"
#include "platform/unCodePage.h"
#include "platform/unFiles.h"

namespace velmarion {
namespace {

// For compilers and checkers.
constexpr int ToolTimeLimit = 20000;
constexpr int ToolMemoryLimit = 131072;

constexpr std::chrono::milliseconds CompilerPause{500};
constexpr int LooksForTarget = 11;

// A solver is stopped only well beyond its limits, so that the report can say how far it went.
int WithMargin(int limit) {
  constexpr int64_t Margin = 4;
  return static_cast<int>(std::clamp<int64_t>(Margin * limit, 0, INT_MAX));
}

// javac's windows-1251 refuses the byte that the code page leaves undefined, which a capital И saved in UTF-8 holds, so
// Java is told to read UTF-8, and is given its source so.
bool ReadsUtf8(const TCompiler& compiler) { return compiler.CompileLine1.find("-encoding UTF-8") != std::string::npos; }

// A source is the site's windows-1251 text, and some compilers take a leading byte order mark for text. A mark says
// UTF-8, and so does a source that most editors save without one: where it is UTF-8 and every letter is one of the
// code page's, it means that text, and is given so. A windows-1251 source with a Russian word in it is never UTF-8, and
// is given as it was sent, so that its program's texts go out as they stand.
std::string ForTheCompiler(const TCompiler& compiler, std::string_view source) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  const bool utf8 = ReadsUtf8(compiler);
  if (source.starts_with(ByteOrderMark)) {
    source.remove_prefix(ByteOrderMark.size());
    if (std::optional<std::string> text = Utf8ToText(source)) return utf8 ? std::string(source) : *std::move(text);
  }
  if (std::optional<std::string> text = Utf8ToWholeText(source)) return utf8 ? std::string(source) : *std::move(text);
  return utf8 ? TextToUtf8(source) : std::string(source);
}

void SetTool(TDebugger& runner, TRunMode mode, TDebugLevel level) {
  runner.Mode = mode;
  runner.DebugLevel = level;
  runner.TimeLimit = ToolTimeLimit;
  runner.MemoryLimit = ToolMemoryLimit;
}

}  // namespace

bool IsUsable(const TCompiler& compiler) {
  return compiler.Enabled && !compiler.SourceFile.empty() && !compiler.ExecuteLine.empty();
}

std::optional<TCheckerProgram> CheckerProgramOf(const TJudge& checker) {
  const TCompiler& compiler = checker.GetCompiler();
  if (IsUsable(compiler)) {
    const std::string& target = compiler.TargetFile2.empty() ? compiler.TargetFile1 : compiler.TargetFile2;
    return TCheckerProgram{ReplaceSolverName(target.empty() ? compiler.SourceFile : target, CheckerName),
                           ReplaceSolverName(compiler.ExecuteLine, CheckerName)};
  }
  if (GetRuntimeClass(checker.FSYNTAX) == TRuntimeClass::Native) return TCheckerProgram{"checker.exe", "checker.exe"};
  return std::nullopt;
}

bool TWorkbench::IsReady() {
  if (Ready) return true;
  ClearWorkArea();  // what the last program left may be what fills the disk
  auto failure = FindWorkAreaFailure();
  if (!failure) failure = Sandbox.FindFailure();
  if (failure) ReportTrouble(*failure);
  Ready = !failure;
  return Ready;
}

void TWorkbench::ReportTrouble(const std::string& reason) {
  Ready = false;
  if (std::exchange(LastTrouble, reason) != reason) WriteErrorLog("Nothing can be judged: " + reason);
}

TOutcome TWorkbench::Build(const TCompiler& compiler, std::string_view name, std::string_view source,
                           const std::stop_token& stop) {
  const auto named = [&](const std::string& text) { return ReplaceSolverName(text, name); };
  ProgramFiles = {named(compiler.SourceFile)};
  SaveWorkFile(ProgramFiles.front(), ForTheCompiler(compiler, source));

  const TOutcome compiled = Compile(named(compiler.CompileLine1), named(compiler.TargetFile1), CompilerFiles, stop);
  return compiled == VAccept ? Compile(named(compiler.CompileLine2), named(compiler.TargetFile2), LinkerFiles, stop)
                             : compiled;
}

// Compilers disagree about exit codes; one that has failed leaves no target.
TOutcome TWorkbench::Compile(const std::string& commandLine, const std::string& target, const TStandardFiles& files,
                             const std::stop_token& stop) {
  if (commandLine.empty()) return VAccept;
  SetTool(Native, TRunMode::Compiler, TDebugLevel::Plain);
  Native.CommandLine = commandLine;
  Native.Files = ProgramFiles;

  const TOutcome outcome = Run(Native, files, stop);
  if (!outcome || !Clock.Pause(CompilerPause, stop)) return std::nullopt;
  if (outcome != VAccept) return VInternalError;
  ProgramFiles.insert(ProgramFiles.end(), Native.Products.begin(), Native.Products.end());
  return WaitForFile(target, stop);
}

TOutcome TWorkbench::WaitForFile(const std::string& name, const std::stop_token& stop) {
  for (int look = 1; !FileExists(WorkFilePath(name)); ++look) {
    if (look == LooksForTarget) return VRejectCE;
    if (!Clock.Pause(CompilerPause, stop)) return std::nullopt;
  }
  return VAccept;
}

TOutcome TWorkbench::RunSolver(TAttempt& attempt, TDebugLevel level, const std::stop_token& stop) {
  const int timeLimit = attempt.Problem->GetTimeLimit(attempt.FSYNTAX);
  const int memoryLimit = attempt.Problem->GetMemoryLimit(attempt.FSYNTAX);
  TDebugger& runner = RunnerOfSyntax(attempt.FSYNTAX);
  runner.Mode = TRunMode::Solver;
  runner.DebugLevel = level;
  runner.Syntax = attempt.FSYNTAX;
  runner.TimeLimit = WithMargin(timeLimit);
  runner.MemoryLimit = WithMargin(memoryLimit);
  runner.CommandLine = attempt.GetCompiler().ExecuteLine;
  runner.Files = ProgramFiles;
  runner.Files.emplace_back(InputFile);

  const TOutcome outcome = Run(runner, SolverFiles, stop);
  if (!outcome) return outcome;
  attempt.FTIMEHIT = std::max(attempt.FTIMEHIT, runner.TimeUsed);
  attempt.FMEMORYHIT = std::max(attempt.FMEMORYHIT, runner.MemoryUsed);
  if (runner.TimeUsed > timeLimit || outcome == VRejectTL) return VRejectTL;
  return runner.MemoryUsed > memoryLimit ? VRejectML : outcome;
}

TOutcome TWorkbench::RunChecker(const TCheckerProgram& checker, TSyntaxNumber runAs, const std::stop_token& stop) {
  TDebugger& runner = RunnerOfSyntax(runAs);
  SetTool(runner, TRunMode::Checker, TDebugLevel::Debugged);
  runner.CommandLine = checker.CommandLine;
  runner.Files = {checker.FileName, InputFile, OutputFile, PatternFile, ErrorFile, std::string(RunReportName)};
  return Run(runner, CheckerFiles, stop);
}

TDebugger& TWorkbench::RunnerOfSyntax(TSyntaxNumber syntax) {
  switch (GetRuntimeClass(syntax)) {
    case TRuntimeClass::Native: return Native;
    case TRuntimeClass::JavaVM: return JavaVM;
    case TRuntimeClass::DotNet: return DotNet;
    case TRuntimeClass::Custom: break;
  }
  return Custom;
}

TOutcome TWorkbench::Run(TDebugger& runner, const TStandardFiles& files, const std::stop_token& stop) {
  runner.Directory = Configuration.WorkAreaDirectory();
  runner.StdInFile = files.In;
  runner.StdOutFile = files.Out;
  runner.StdErrFile = files.Err;

  const TRunEnd end = runner.Run(stop);
  if (end == TRunEnd::Unconfined) ReportTrouble(runner.ConfinementFailure);
  return end == TRunEnd::Judged ? TOutcome(runner.Result) : std::nullopt;
}

}  // namespace velmarion
