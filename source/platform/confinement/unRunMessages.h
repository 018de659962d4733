// What the server and the sandbox helper tell each other. The server sends a TRunRequest; the helper answers with any
// number of TProgramCall, each of which waits for its TCallAnswer, and then with one TRunReport.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/confinement/unWatchedFunction.h"

namespace velmarion {

// The descriptor on which the helper finds its channel.
constexpr int HelperChannelNumber = 3;

// Each holds for all the program's processes and threads together.
struct TRunLimits {
  std::chrono::milliseconds WallTime{};
  std::chrono::milliseconds CpuTime{};  // which many threads use up faster than the clock
  uint64_t MemoryBytes = 0;
  uint64_t OutputBytes = 0;  // standard streams and files
  uint64_t Tasks = 0;        // processes and threads at one time
  // That it may make in all. What they hold lies in the kernel, and is charged as memory.
  uint64_t Pipes = 0;
  uint64_t SocketPairs = 0;
  // That it may run on, from among the helper's own; 0 for all of them. Run-times size their pools of threads by it.
  uint64_t Processors = 0;
};

struct TRunRequest {
  std::vector<std::string> Arguments;
  // Where a bare program name is looked for after the work directory.
  std::vector<std::string> SearchPath;
  TRunLimits Limits;

  // The server's directory that holds the files named below. The program only ever gets copies.
  std::string Directory;
  std::vector<std::string> Files;
  // Whether the program may change, replace and delete the `Files`. Else it can only read and run them, and so finds no
  // room among them for files of its own, which its memory is charged for.
  bool FilesWritable = false;
  std::string StdInFile;
  std::string StdOutFile;
  std::string StdErrFile;
  // Whether the regular files of the work directory are copied back after a run that ended by itself.
  bool KeepFiles = false;
  // One more file that is copied back with the streams, if the run leaves it as a regular file.
  std::string NotesFile;

  // Shown read-only under their own paths, beside the system's programs and libraries.
  std::vector<std::string> ShownPaths;
  // Covered wherever they would be visible.
  std::vector<std::string> HiddenPaths;
  // Shown as SandboxUtilsDirectory unless empty.
  std::string UtilsDirectory;

  // The calls to ask the server about.
  std::vector<TWatchedFunction> Watched;

  static auto Fields(auto& self) {
    return std::tie(self.Arguments, self.SearchPath, self.Limits, self.Directory, self.Files, self.FilesWritable,
                    self.StdInFile, self.StdOutFile, self.StdErrFile, self.KeepFiles, self.NotesFile, self.ShownPaths,
                    self.HiddenPaths, self.UtilsDirectory, self.Watched);
  }
};

// What an open asks for.
struct TOpenMode {
  bool Read = false;
  bool Write = false;
  bool Create = false;
  bool Exclusive = false;
  bool Truncate = false;

  bool operator==(const TOpenMode&) const = default;
};

// A call that a thread of the program is about to make. Process ids are those that the program sees.
struct TProgramCall {
  TWatchedFunction Function{};
  int ProcessId = 0;
  int TargetProcessId = 0;  // for OpenProcess
  TOpenMode OpenMode;       // for CreateFile
  std::array<std::string, 2> Paths;

  static auto Fields(auto& self) {
    return std::tie(self.Function, self.ProcessId, self.TargetProcessId, self.OpenMode, self.Paths[0], self.Paths[1]);
  }
};

struct TCallAnswer {
  bool Allowed = false;
  TOpenMode OpenMode;  // what an allowed open is carried out with
};

enum class TEnding {
  Exited,      // `Code` is the exit code
  Crashed,     // `Code` is the signal
  NotStarted,  // see `StartError`
  OutOfTime,
  OutOfMemory,
  OutOfSpace,
  Forbidden,   // the server refused a call
  Stopped,     // the server lost interest
  Unconfined,  // the sandbox's own failure, see `Failure`
};

enum class TStartError { FileNotFound, PathNotFound, AccessDenied, InvalidName, NotAProgram, Other };

enum class TFault {
  None,
  AccessViolation,
  StackOverflow,
  IllegalInstruction,
  PrivilegedInstruction,
  IntegerDivision,
  IntegerOverflow,
  FloatDivision,
  FloatOverflow,
  FloatInvalid,
  Abort,
  Interrupt,
  OtherSignal,
};

struct TRunReport {
  TEnding Ending = TEnding::Unconfined;
  int Code = 0;
  TStartError StartError = TStartError::Other;
  // The first fault that the program took, which it may well have handled, and the one that it crashed of.
  TFault FirstFault = TFault::None;
  TFault FatalFault = TFault::None;
  std::chrono::nanoseconds CpuTime{};
  uint64_t PeakMemoryBytes = 0;
  std::vector<std::string> NewFiles;
  std::string Failure;

  static auto Fields(auto& self) {
    return std::tie(self.Ending, self.Code, self.StartError, self.FirstFault, self.FatalFault, self.CpuTime,
                    self.PeakMemoryBytes, self.NewFiles, self.Failure);
  }
};

using THelperMessage = std::variant<TProgramCall, TRunReport>;

}  // namespace velmarion
