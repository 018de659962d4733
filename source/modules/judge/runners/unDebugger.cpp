#include "modules/judge/runners/unDebugger.h"

#include <fmt/core.h>

#include <cerrno>
#include <system_error>

#include "modules/core/unConfiguration.h"
#include "modules/judge/runners/unRunOutcome.h"
#include "modules/judge/runners/unRunRequest.h"
#include "modules/judge/runners/unSymbol.h"
#include "platform/confinement/unSandbox.h"
#include "platform/unFiles.h"

namespace velmarion {

namespace {

void AppendLine(const std::string& path, std::string_view text) {
  if (!AppendToFile(path, std::string(text) + "\r\n")) throw std::system_error(errno, std::generic_category(), path);
}

}  // namespace

TDebugger::TDebugger(std::string_view className, TRuntimeClass runtime, TSandbox& sandbox)
    : ClassName(className), Runtime(runtime), Sandbox(sandbox) {}
TDebugger::~TDebugger() = default;

TRunEnd TDebugger::Run(const std::stop_token& stop) {
  TRunReport report = RunConfined(stop);
  TimeUsed = static_cast<int>(std::chrono::floor<std::chrono::milliseconds>(report.CpuTime).count());
  MemoryUsed = static_cast<int>(report.PeakMemoryBytes / 1024);
  Products = std::move(report.NewFiles);
  ConfinementFailure = std::move(report.Failure);
  if (report.Ending == TEnding::Forbidden) {
    Result = VRejectSV;
    return TRunEnd::Judged;
  }

  const TRunOutcome outcome = JudgeRun(*this, Runtime, report);
  Result = outcome.Result;
  if (report.Ending == TEnding::Stopped) return TRunEnd::Stopped;
  if (report.Ending == TEnding::Unconfined) return TRunEnd::Unconfined;
  if (outcome.Text.empty()) return TRunEnd::Judged;

  const std::string text = std::string(ClassName) + outcome.Text;
  AppendReport(text);
  // Of a failed compilation the author is shown only the compiler's own streams.
  if (Mode == TRunMode::Compiler && Result == VAccept) AppendLine(Directory + StdErrFile, text);
  return TRunEnd::Judged;
}

TRunReport TDebugger::RunConfined(const std::stop_token& stop) {
  const TSymbolList symbols(Runtime, Configuration.StrictSV ? TPolicyMode::Strict : TPolicyMode::Lenient);
  TRunRequest request = MakeRunRequest(*this, Runtime);
  if (DebugLevel == TDebugLevel::Watched) request.Watched = symbols.Functions();

  const auto watcher = [&](const TProgramCall& call) {
    const TCallDecision decision = symbols.Decide(call);
    if (!decision.Complaint.empty()) AppendReport(fmt::format("{}: {}", ClassName, decision.Complaint));
    if (!decision.Answer.Allowed) {
      AppendReport(fmt::format("{}: SECURITY VIOLATION!\r\n{}!{} is not allowed", ClassName, decision.Name.ModuleName,
                               decision.Name.FunctionName));
    }
    return decision.Answer;
  };
  return Sandbox.Run(request, watcher, stop);
}

void TDebugger::AppendReport(std::string_view text) const { AppendLine(Directory + std::string(RunReportName), text); }

std::string SandboxHelperPath() { return Configuration.BinDirectory() + std::string(SandboxHelperName); }

}  // namespace velmarion
