#include "modules/judge/runners/unRunOutcome.h"

#include <fmt/core.h>

#include "modules/judge/runners/unErrorNames.h"
#include "platform/unFiles.h"

namespace velmarion {

namespace {

// A checker answers with 0xA0 plus a verdict.
constexpr int CheckerMark = 0xA0;
constexpr int CheckerMarkMask = 0xF0;
constexpr int CheckerVerdictMask = 0x0F;

// As a shell tells it.
constexpr int SignalExitBase = 128;

// How a Java VM started with -XX:+ExitOnOutOfMemoryError ends when it refuses a block itself.
constexpr int JavaOutOfMemoryExit = 3;
constexpr std::string_view JavaOutOfMemoryText = "Terminating due to java.lang.OutOfMemoryError";
// Solutions often run in a second thread for its larger stack. When that one dies, the VM says so and exits with 0.
constexpr std::string_view JavaDeadThreadText = "Exception in thread \"";

class TRunJudge {
 public:
  TRunJudge(const TDebugger& runner, TRuntimeClass runtime, const TRunReport& report)
      : Runner(runner), Runtime(runtime), Report(report) {}

  TRunOutcome NotStarted() const {
    return {VInternalError, fmt::format(".CreateProcess:\r\nCommandLine = {}, Directory = {},\r\nGetLastError = {}",
                                        Runner.CommandLine, Runner.Directory, LastErrorName(Report.StartError))};
  }

  TRunOutcome OutOfTime() const {
    if (Runner.DebugLevel == TDebugLevel::Plain) return {VInternalError};
    return {VRejectTL, fmt::format(": TIME LIMIT!\r\nprocess terminated after {} ms", Runner.TimeLimit)};
  }

  TRunOutcome OutOfMemory() const {
    return Outgrew(VRejectML, ": MEMORY LIMIT!\r\nprocess used too much memory, its files included");
  }
  TRunOutcome OutOfSpace() const { return Outgrew(VRejectRE, ": RUNTIME ERROR!\r\nprocess wrote too much"); }

  TRunOutcome Crashed() const {
    if (Runner.DebugLevel == TDebugLevel::Plain) return {Runner.Mode == TRunMode::Checker ? VInternalError : VAccept};
    return RuntimeError(ExceptionCodeName(Report.FatalFault, Report.Code), SignalExitBase + Report.Code);
  }

  TRunOutcome Exited() const {
    if (Runner.Mode == TRunMode::Checker) return {CheckerVerdict()};
    if (Runner.Mode == TRunMode::Compiler || IsExitCodeIgnored()) return {};
    if (Report.Code == 0 && !JavaSaid(Runner.StdErrFile, JavaDeadThreadText)) return {};
    if (IsJavaOutOfMemory()) return OutOfMemory();
    return RuntimeError(ExitCodeName(Runner.Syntax, Report.Code), Report.Code);
  }

 private:
  // A source that blows up its compiler leaves no target, and so is a compilation error like any other. A checker that
  // does so has simply failed: no limit of the problem is meant for it.
  TRunOutcome Outgrew(TVerdict solverVerdict, std::string text) const {
    if (Runner.Mode == TRunMode::Compiler) return {VAccept, std::move(text)};
    return {Runner.Mode == TRunMode::Solver ? solverVerdict : VRejectRE, std::move(text)};
  }

  TRunOutcome RuntimeError(const std::string& last, int exitCode) const {
    if (Runtime == TRuntimeClass::JavaVM)
      return {VRejectRE, fmt::format(": RUNTIME ERROR!\r\nExitCode = {}", exitCode)};
    const std::string first = Report.FirstFault == TFault::None ? last : ExceptionCodeName(Report.FirstFault, 0);
    const std::string_view label = Runtime == TRuntimeClass::Custom ? "" : "ExceptionCode = ";
    return {VRejectRE, fmt::format(": RUNTIME ERROR!\r\n{}{} / {}", label, first, last)};
  }

  TVerdict CheckerVerdict() const {
    if ((Report.Code & CheckerMarkMask) != CheckerMark) return VInternalError;
    return static_cast<TVerdict>(Report.Code & CheckerVerdictMask);
  }

  // Only C++ tells of an uncaught exception by a crash; the other languages have nothing but the exit code.
  bool IsExitCodeIgnored() const { return Runtime == TRuntimeClass::Native && Runner.Syntax == TSyntaxNumber::Cpp; }

  bool IsJavaOutOfMemory() const {
    return Report.Code == JavaOutOfMemoryExit && JavaSaid(Runner.StdOutFile, JavaOutOfMemoryText);
  }

  bool JavaSaid(const std::string& stream, std::string_view text) const {
    return Runtime == TRuntimeClass::JavaVM &&
           ReadFile(Runner.Directory + stream).value_or("").find(text) != std::string::npos;
  }

  const TDebugger& Runner;
  TRuntimeClass Runtime;
  const TRunReport& Report;
};

}  // namespace

TRunOutcome JudgeRun(const TDebugger& runner, TRuntimeClass runtime, const TRunReport& report) {
  const TRunJudge judge(runner, runtime, report);
  switch (report.Ending) {
    case TEnding::Exited: return judge.Exited();
    case TEnding::Crashed: return judge.Crashed();
    case TEnding::NotStarted: return judge.NotStarted();
    case TEnding::OutOfTime: return judge.OutOfTime();
    case TEnding::OutOfMemory: return judge.OutOfMemory();
    case TEnding::OutOfSpace: return judge.OutOfSpace();
    default: return {VInternalError};
  }
}

}  // namespace velmarion
