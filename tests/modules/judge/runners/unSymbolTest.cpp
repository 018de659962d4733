/*
 * Checks which calls of a watched program are stopped, and under which Windows name the report
 * blames them. A single sample is built afresh for each test and run with a word that names the
 * call to make. Call reduces a run to one string, the blamed function or the program's own output,
 * and the tests compare it while they vary the runner, StrictSV, the debug level and the arguments
 * of the call.
 */
#include "modules/judge/runners/unRunnerFixture.h"

namespace velmarion {
namespace {

class WatchedCalls : public TRunnerFixture {
 protected:
  void SetUp() override {
    BuildCpp("makes_a_call.cpp");
    Configuration.StrictSV = true;
  }

  // The function that the report blames, or what the program printed when it was let be.
  std::string Call(TDebugger& runner, const std::string& call, TDebugLevel level = TDebugLevel::Watched) {
    if (Run(runner, "solver.exe " + call, TRunMode::Solver, level) == VAccept) return Read("stdout");
    EXPECT_EQ(runner.Result, VRejectSV);
    const std::string report = Report();
    // Cuts the name out from between two fixed texts. From "SECURITY
    // VIOLATION!\r\nKERNEL32!MoveFileA is not allowed\r\n" it takes "KERNEL32!MoveFileA". The
    // search runs from the end, as other lines may come before the violation.
    const size_t start = report.rfind("VIOLATION!\r\n") + std::string_view("VIOLATION!\r\n").size();
    return report.substr(start, report.rfind(" is not allowed\r\n") - start);
  }
};

TEST_F(WatchedCalls, ReachThePolicyUnderTheNameThatDoesTheSameJob) {
  // An outcome of 40 means that the call was let be and the program went on to print its answer.
  // Several calls may share a name, as fork and exec do.
  const std::pair<std::string, std::string> cases[] = {
      {"socket", "WS2_32!socket"},
      {"socket-in-thread", "WS2_32!socket"},
      {"unix", "40"},
      {"fork", "KERNEL32!CreateProcessA"},
      {"exec", "KERNEL32!CreateProcessA"},
      {"mkdir", "KERNEL32!CreateDirectoryA"},
      {"rmdir", "KERNEL32!RemoveDirectoryA"},
      {"unlink", "KERNEL32!DeleteFileA"},
      {"rename", "KERNEL32!MoveFileA"},
      {"link", "KERNEL32!CreateHardLinkA"},
      {"chmod", "KERNEL32!SetFileAttributesA"},
      {"utime", "KERNEL32!SetFileTime"},
      {"kill", "KERNEL32!OpenProcess"},
      {"kill-self", "40"},
      {"ptrace", "KERNEL32!DebugActiveProcess"},
      {"poke", "KERNEL32!WriteProcessMemory"},
      {"settime", "KERNEL32!SetSystemTime"},
      {"sethostname", "KERNEL32!SetComputerNameA"},
      {"reboot", "ADVAPI32!InitiateSystemShutdownA"},
  };
  for (const auto& [call, outcome] : cases) EXPECT_EQ(Call(Native, call), outcome) << call;

  // Only the Java runner lets a program have the socket to make these on.
  for (const std::string call : {"connect", "bind", "listen", "accept", "send", "sendto", "recv", "recvfrom"}) {
    EXPECT_EQ(Call(JavaVM, call), "WS2_32!" + call);
  }
}

TEST_F(WatchedCalls, AreJudgedByTheModeTheRunnerAndTheDebugLevel) {
  // The same call is blamed in the test above, where the level is Watched.
  EXPECT_EQ(Call(Native, "socket", TDebugLevel::Debugged), "40");
  EXPECT_EQ(Call(Custom, "connect"), "40");
  Configuration.StrictSV = false;
  // Allowed. The run holds a file that a program was given, which may lose its name but keeps its mode.
  EXPECT_EQ(Call(Native, "rename"), "+new");
  EXPECT_EQ(Call(Native, "chmod"), "40");
  // This runner refuses a socket even with StrictSV off.
  EXPECT_EQ(Call(DotNet, "socket"), "WS2_32!socket");
}

TEST_F(WatchedCalls, HaveTheirArgumentsCheckedAndRewritten) {
  for (const std::string call : {"open", "creat"}) {
    EXPECT_EQ(Call(Native, call), "40") << call;
    // Both levels accept the program, so the effect of the watching shows only in what it prints:
    // "+new" is absent when watched.
    EXPECT_EQ(Call(Native, call, TDebugLevel::Debugged), "40+new") << call;
  }
  // The same runner allows one directory and blames the other, so the argument decides and not the
  // function alone.
  EXPECT_EQ(Call(JavaVM, "mkdir-in-temp"), "40");
  EXPECT_EQ(Call(JavaVM, "mkdir-by-detour"), "KERNEL32!CreateDirectoryA");

  // The returned name is not needed, because the whole report is compared, with the reason ahead
  // of the violation.
  Call(DotNet, "rename");
  EXPECT_EQ(Report(),
            "TDebuggerWin32DotNet: MoveFile(input.txt, new.txt) bad file\r\n"
            "TDebuggerWin32DotNet: SECURITY VIOLATION!\r\nKERNEL32!MoveFileA is not allowed\r\n");
  Call(Native, "kill");
  EXPECT_THAT(Report(), testing::StartsWith("TDebuggerWin32Native: OpenProcess(..., ..., 1) must not open foreign"));
}

}  // namespace
}  // namespace velmarion
