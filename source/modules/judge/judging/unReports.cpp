/*
 * Writes the text reports on judged submissions and checkers. The constructor of TReport puts in
 * the files that the judging left in the work folder, and the two functions then add a summary of
 * the row, the compiler and the machine. So a report must be made after the verdict is set, which
 * selects the files, and before other work replaces them.
 */
#include "modules/judge/judging/unReports.h"

#include <fmt/core.h>

#include "modules/core/text/unText.h"
#include "modules/core/unConfiguration.h"
#include "modules/core/unRecycleMemoryStream.h"
#include "modules/judge/judging/unWorkbench.h"

namespace velmarion {
namespace {

constexpr size_t BlockKilobytes = 64;
constexpr std::string_view Rule = "---------------------------------------";

class TReport : public TRecycleMemoryStream {
 public:
  explicit TReport(const TJudgedSource& source) : TRecycleMemoryStream(source.Recycle) {
    // After a failed build nothing has run, and an accepted source needs no evidence from a run,
    // so both get only the compiler's and linker's output.
    if (source.FVERDICT != VRejectCE && source.FVERDICT != VAccept)
      AddFiles({RunReportName, InputFile, OutputFile, PatternFile, ErrorFile});
    AddFiles({CompilerFiles.Out, CompilerFiles.Err, LinkerFiles.Out, LinkerFiles.Err});
  }

  template <class... TArguments>
  void Line(fmt::format_string<TArguments...> pattern, TArguments&&... arguments) {
    AppendLine(fmt::format(pattern, std::forward<TArguments>(arguments)...));
  }

  // The value gets an indented line of its own, as command lines and file names can be long.
  void LongValue(std::string_view owner, std::string_view name, std::string_view value) {
    Line("{}.{} = \r\n  {}", owner, name, value);
  }

  // The command lines are shown with programName filled in: SolverName for a submission,
  // CheckerName for a checker.
  void Compiler(std::string_view owner, const TCompiler& compiler, std::string_view programName) {
    LongValue(owner, "Compiler.Name", compiler.CompilerName);
    LongValue(owner, "Compiler.CompileLine1", ReplaceSolverName(compiler.CompileLine1, programName));
    LongValue(owner, "Compiler.CompileLine2", ReplaceSolverName(compiler.CompileLine2, programName));
    LongValue(owner, "Compiler.ExecuteLine", ReplaceSolverName(compiler.ExecuteLine, programName));
  }

  void Machine() { Line("Machine = {} (проверявшая машина)", Configuration.Machine); }

 private:
  void AddFiles(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      Line("---------- {} ----------", name);
      // Each file has its own limit of 64 * 1024 = 65536 bytes, so one with endless output can't
      // crowd out the files after it.
      if (!AppendFile(WorkFilePath(name), BlockKilobytes * 1024)) Line("\r\n... cut after {} KB", BlockKilobytes);
      AppendLine("");
    }
  }
};

}  // namespace

// The author must have been read before, as StoreResult does, because IsAdmin decides how much of
// the report is given. The checker may be null, as when the problem is gone.
std::string MakeAttemptReport(const TAttempt& attempt, const TJudge* checker) {
  TReport report(attempt);
  // This is the one report that participants may read.
  if (attempt.FVERDICT == VRejectCE && !attempt.Author->IsAdmin()) return std::move(report.Data);

  // The limit below is the one that applied on this machine, so the note about the correction
  // appears only when the percentage changes it.
  const int percent = Configuration.TimeLimitPercent();
  report.AppendLine(Rule);
  report.Line("Attempt.Verdict = {}", VerdictTexts[attempt.FVERDICT]);
  report.Line("Attempt.TimeHit = {}", attempt.FTIMEHIT);
  report.Line("Attempt.Problem.TimeLimit = {}{}", attempt.Problem->GetTimeLimit(attempt.FSYNTAX),
              TextIf(percent != UnscaledTimeLimits, " (с учётом MachineTimeLimitFix)"));
  report.Line("Attempt.MemoryHit = {}", attempt.FMEMORYHIT);
  report.Line("Attempt.Problem.MemoryLimit = {}", attempt.Problem->GetMemoryLimit(attempt.FSYNTAX));
  report.Line("Attempt.ID = {}; Attempt.Problem.ID = {}; Attempt.Author.ID = {}", attempt.FID, attempt.FPROBLEMID,
              attempt.FAUTHORID);
  report.Line("Attempt.ProblemWatch.ID = {}; Attempt.Test.ID = {}", attempt.FPROBLEMWATCHID, attempt.FTESTID);
  report.LongValue("Attempt", "SolverSrcFileName", attempt.FSOLVERSRCFN);
  report.Compiler("Attempt", attempt.GetCompiler(), SolverName);
  if (checker != nullptr) report.Line("Attempt.Problem.Judges[].ID = {} (проверявший чекер)", checker->FID);
  report.Machine();
  report.Line("MachineTimeLimitFix = {}", percent);
  report.AppendLine("");
  // Data is a member, not a local variable, so without std::move the whole text would be copied.
  return std::move(report.Data);
}

// The verdict is not among the lines, but it must be set already: TakeJudge does so just before,
// and the constructor goes by it.
std::string MakeJudgeReport(const TJudge& judge) {
  TReport report(judge);
  report.AppendLine(Rule);
  report.Line("Judge.ID = {}; Judge.Problem.ID = {}", judge.FID, judge.FPROBLEMID);
  report.LongValue("Judge", "CheckerSrcFileName", judge.FCHECKERSRCFN);
  report.Compiler("Judge", judge.GetCompiler(), CheckerName);
  report.Machine();
  report.AppendLine("");
  return std::move(report.Data);
}

}  // namespace velmarion
