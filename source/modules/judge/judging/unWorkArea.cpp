/*
 * Keeps the files of the judging under way in one configured directory: names become paths through
 * WorkFilePath, a probe shows whether writing works, and the clearing functions remove what
 * earlier work has left.
 */
#include "modules/judge/judging/unWorkArea.h"

#include <system_error>

#include "modules/core/text/unText.h"
#include "modules/core/unConfiguration.h"
#include "modules/judge/runners/unDebugger.h"
#include "platform/unFiles.h"

namespace velmarion {

std::string WorkFilePath(std::string_view name) { return Configuration.WorkAreaDirectory().append(name); }

std::optional<std::string> FindWorkAreaFailure() {
  // One mebibyte, so that a nearly full disk fails here too and not just a directory that refuses
  // writing.
  constexpr size_t LeastRoom = 1 << 20;
  const std::string probe = WorkFilePath("probe");
  std::optional<std::string> reason;
  try {
    WriteFile(probe, std::string(LeastRoom, ' '));
  } catch (const std::system_error& failure) {
    reason = std::string(failure.what()) + "; make the work area writable and leave room on its disk";
  }
  // Runs after a failure as well, since a write that broke off may have left a partial file that
  // takes up room.
  DeleteFile(probe);
  return reason;
}

void ClearWorkArea() {
  for (const std::string& name : ListDirectory(Configuration.WorkAreaDirectory())) DeleteFile(WorkFilePath(name));
}

void ClearTestFiles() {
  // InputFile and the built program are not listed, so they outlast this.
  constexpr std::string_view Names[] = {OutputFile,      SolverFiles.Out, ErrorFile,
                                        SolverFiles.Err, PatternFile,     RunReportName};
  for (const std::string_view name : Names) DeleteFile(WorkFilePath(name));
}

void SaveWorkFile(std::string_view name, std::string_view bytes) { WriteFile(WorkFilePath(name), bytes); }

void SaveTestFile(std::string_view name, std::string_view text) { SaveWorkFile(name, ReplaceAll(text, CrLf, "\n")); }

void CopyWorkFile(std::string_view source, std::string_view target) {
  const std::string path = WorkFilePath(source);
  FileExists(path) ? CopyFile(path, WorkFilePath(target)) : SaveWorkFile(target, "");
}

}  // namespace velmarion
