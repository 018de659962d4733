/*
 * Builds an installation in which tests can judge attempts. The constructor writes a configuration
 * file from the checkout's compiler descriptions, reads it and detects the compilers; the
 * destructor empties the process-wide Configuration and Compilers. Submit and AddUser create rows
 * through the executor, with Must turning a failed status into an exception.
 */
#include "support/unJudgingInstallation.h"

#include <stdexcept>

#include "modules/core/unConfiguration.h"
#include "modules/web/startup/unCompilerDetection.h"
#include "modules/web/startup/unConfigurationFile.h"
#include "platform/unFiles.h"

namespace velmarion {

bool TTestClock::Pause(TTimeSpan span, const std::stop_token& stop) {
  // The clock moves by the whole span before the hook runs, so the hook sees the later time, and a
  // stop requested in the hook shows in the result.
  Time = Time + span;
  DuringPause();
  return !stop.stop_requested();
}

TJudgingInstallation::TJudgingInstallation() {
  std::string interpreters;
  for (const std::string name : {"python3", "ruby", "php"})
    interpreters += Root.ReadCheckoutFile("installation/compilers/" + name + ".xml");
  WriteFile(Root / ConfigurationFileName, "<Configuration>" + interpreters + "</Configuration>");
  WriteFile(Root / "utils/unMonoEntry.cs", Root.ReadCheckoutFile("installation/utils/unMonoEntry.cs"));
  SetDefaultConfiguration(Root.Path());
  ReadConfigurationFile();
  DetectCompilers();
}

TJudgingInstallation::~TJudgingInstallation() {
  Configuration = {};
  Compilers.clear();
}

TAttempt& TJudgingInstallation::Submit(int problemId, int userId, TSyntaxNumber syntax, std::string_view source) {
  auto& attempt = Recycle.New<TAttempt>();
  TProblemWatch& watch = *attempt.ProblemWatch;
  attempt.FPROBLEMID = watch.FPROBLEMID = problemId;
  attempt.FAUTHORID = watch.FAUTHORID = userId;
  attempt.FCREATED = watch.FCHECKED = Clock.Now();
  attempt.FSYNTAX = syntax;
  attempt.FCOMPILER = MakeCompilerID(syntax, UnknownCompilerName);
  // The watch is created only when the lookup fails, so later attempts by one author at one
  // problem share it. This comes before the attempt is created, which needs the watch's id.
  if (Failed(Executor.ProblemWatchGetByPIDAID(watch))) Must(Executor.ProblemWatchCreate(watch));
  attempt.FPROBLEMWATCHID = watch.FID;
  Must(Executor.AttemptCreate(attempt, source));
  return attempt;
}

TUser& TJudgingInstallation::AddUser(const std::string& name, TUserKind kind) {
  auto& user = Recycle.New<TUser>();
  user.FNAME = user.FNAMEUNQ = user.FNAMEHSH = name;
  user.FKIND = kind;
  Must(Executor.UserCreate(user));
  return user;
}

void Must(TStatus status) {
  if (Failed(status)) throw std::runtime_error(ErrorCodeName(status));
}

}  // namespace velmarion
