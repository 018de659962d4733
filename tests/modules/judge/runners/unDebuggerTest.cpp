/*
 * Runs real programs under the four runners and checks the verdict, the report and the files left
 * in the work area. Most tests build a sample with BuildCpp and then start it as solver.exe
 * through Run, which takes a runner, a command line and, for a checker, a mode; Compile runs a
 * line as a compiler instead. Report and Read show what the latest run left behind, so they have
 * to be asked before the next one. SandboxHelpers counts child processes through /proc.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "modules/judge/runners/unRunnerFixture.h"

namespace velmarion {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using Runner = TRunnerFixture;

// Of this process, running or not yet reaped.
int SandboxHelpers() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    // Entries that are no processes, and processes that end during the walk, yield no line with
    // parentheses and are skipped below.
    std::ifstream file(entry.path() / "stat");
    std::string stat;
    std::getline(file, stat);
    // "pid (name) state parent ...", where the name is cut to 15 bytes and may hold anything.
    const size_t open = stat.find('(');
    // The last parenthesis ends the name, since the name may hold some itself: in "12 (a) b) S 1"
    // it is "a) b".
    const size_t close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    const std::string name = stat.substr(open + 1, close - open - 1);
    char state = 0;
    int parent = 0;
    std::istringstream(stat.substr(close + 1)) >> state >> parent;
    // The name may be cut short, so it is compared as a beginning of SandboxHelperName. An empty
    // one must be ruled out first, as every string starts with it.
    if (parent == getpid() && !name.empty() && SandboxHelperName.starts_with(name)) ++count;
  }
  return count;
}

TEST_F(Runner, NamesTheFaultThatEndsAProgram) {
  const std::pair<std::string, std::string> cases[] = {{"divide", "EXCEPTION_INT_DIVIDE_BY_ZERO"},
                                                       {"null", "EXCEPTION_ACCESS_VIOLATION"},
                                                       {"recurse", "EXCEPTION_STACK_OVERFLOW"}};
  BuildCpp("behaves_as_told.cpp");
  for (const auto& [way, name] : cases) {
    EXPECT_EQ(Run(Native, "solver.exe " + way), VRejectRE);
    EXPECT_EQ(Report(), "TDebuggerWin32Native: RUNTIME ERROR!\r\nExceptionCode = " + name + " / " + name + "\r\n");
  }
  // An exit code other than 0 is no fault in a solver. The next line shows that a crash under
  // Compile is neither rejected nor reported.
  EXPECT_EQ(Run(Native, "solver.exe exit 1"), VAccept);
  EXPECT_EQ(Compile("solver.exe null"), VAccept);
  EXPECT_EQ(Report(), "");
}

TEST_F(Runner, TakesACheckersVerdictFromItsExitCode) {
  // An exit status keeps its low 8 bits, so 0x1AC arrives as 0xAC and is accepted. An exit with 0
  // is no verdict for a checker and ends in an internal error.
  const std::pair<int, TVerdict> cases[] = {{0xAC, VAccept},       {0x1AC, VAccept},    {0xAB, VRejectWA},
                                            {0xAA, VRejectPE},     {0xA3, VInternalCI}, {0, VInternalError},
                                            {0xBC, VInternalError}};
  BuildCpp("behaves_as_told.cpp");
  for (const auto& [code, verdict] : cases) {
    EXPECT_EQ(Run(Native, "solver.exe exit " + std::to_string(code), TRunMode::Checker), verdict) << code;
  }
  EXPECT_EQ(Run(JavaVM, "solver.exe exit 171", TRunMode::Checker), VRejectWA);
  // A crash comes before the exit code: the checker itself gets the runtime error.
  EXPECT_EQ(Run(Native, "solver.exe null", TRunMode::Checker), VRejectRE);
}

TEST_F(Runner, LetsOnlyACheckerWriteTheReport) {
  // 171 is 0xAB, the code for a wrong answer.
  const std::string writes = R"(sh -c "echo off by one > report.txt; exit 171")";
  EXPECT_EQ(Run(Native, writes, TRunMode::Checker, TDebugLevel::Debugged), VRejectWA);
  EXPECT_EQ(Read("report.txt"), "off by one\n");

  // The same command as a solver leaves no report.txt, and the one from the checker's run is gone
  // as well.
  Run(Native, writes, TRunMode::Solver, TDebugLevel::Debugged);
  EXPECT_FALSE(FileExists(WorkArea + "report.txt"));
  // Even from a checker, a link in place of a regular file is not kept as the report.
  Run(Native, "ln -s input.txt report.txt", TRunMode::Checker, TDebugLevel::Debugged);
  EXPECT_FALSE(FileExists(WorkArea + "report.txt"));
}

TEST_F(Runner, EndsAProgramThatIgnoresItsTimeLimit) {
  const std::pair<TDebugger*, std::string> runners[] = {
      {&Native, "Native"}, {&JavaVM, "JavaVM"}, {&DotNet, "DotNet"}, {&Custom, "Custom"}};
  BuildCpp("behaves_as_told.cpp");
  for (const auto& [runner, name] : runners) {
    runner->TimeLimit = 50;
    EXPECT_EQ(Run(*runner, "solver.exe spin"), VRejectTL);
    EXPECT_EQ(Report(), "TDebuggerWin32" + name + ": TIME LIMIT!\r\nprocess terminated after 50 ms\r\n");
  }
  // Takes twice the 50 ms just set and is still accepted: a compiler is not held to the solver's
  // time limit.
  EXPECT_EQ(Compile("sleep 0.1"), VAccept);
}

TEST_F(Runner, AllowsASolver64MegabytesOfOutputAndNoMore) {
  constexpr int Limit = 64 << 20;
  BuildCpp("behaves_as_told.cpp");
  // The sample prints blocks of 4096 bytes and then the remainder, so Limit makes exactly 16384
  // blocks and Limit + 1 adds a single byte.
  EXPECT_EQ(Run(Native, "solver.exe write " + std::to_string(Limit)), VAccept);
  EXPECT_EQ(Read("stdout").size(), Limit);
  EXPECT_EQ(Run(Native, "solver.exe write " + std::to_string(Limit + 1)), VRejectRE);
}

TEST_F(Runner, HoldsOnlySolversToTheMemoryLimit) {
  Native.MemoryLimit = 1024;
  BuildCpp("has_huge_array.cpp");
  // The compiler used more than the limit and still built the program, so its memory is measured
  // but not held to MemoryLimit.
  EXPECT_GT(Native.MemoryUsed, Native.MemoryLimit);
  Native.MemoryLimit = 128 * 1024;
  // The program touches a single element of the 1.9 GB that it declares, and is rejected all the
  // same.
  EXPECT_EQ(Run(Native, "solver.exe"), VRejectML);
}

TEST_F(Runner, LeavesNoTargetOfASourceThatBlowsUpItsCompiler) {
  Place("compiles_to_a_gigabyte.cpp", "solver.cpp");
  // The verdict is VAccept although the compiler was cut off. That the build failed shows in the
  // empty Products and in stderr.
  EXPECT_EQ(Compile("g++ -osolver.exe solver.cpp"), VAccept);
  EXPECT_THAT(Native.Products, IsEmpty());
  EXPECT_THAT(Read("stderr"), HasSubstr("process wrote too much"));

  BuildCpp("behaves_as_told.cpp");
  // Runs the sample in the compiler's place, so the message about memory goes to stderr too.
  Compile("solver.exe huge");
  EXPECT_THAT(Read("stderr"), HasSubstr("MEMORY LIMIT!\r\nprocess used too much memory, its files included"));
}

TEST_F(Runner, ShowsEachKindOfProgramOnlyItsShare) {
  for (const char* name : {"pattern.txt", "checker.class"}) {
    WriteFile(WorkArea + name, "secret");
    // The names are in Files as well, so their absence from the first listing below is the
    // runner's doing.
    Files.emplace_back(name);
  }
  WriteFile(Installation / "utils/library.h", "");
  const std::string line = R"(sh -c "ls; ls ../utils; touch made")";

  Run(Custom, line);
  // The whole output is one name: a solver sees neither the checker's files nor anything in
  // ../utils.
  EXPECT_EQ(Read("stdout"), "input.txt\n");
  Run(Native, line, TRunMode::Checker);
  EXPECT_EQ(Read("stdout"), "checker.class\ninput.txt\npattern.txt\n");
  EXPECT_FALSE(FileExists(WorkArea + "made"));
  Compile(line);
  EXPECT_THAT(Read("stdout"), HasSubstr("library.h"));
  EXPECT_TRUE(FileExists(WorkArea + "made"));
}

TEST_F(Runner, LooksForAProgramInTheWorkAreaThenOnThePathAndReportsAFailedStart) {
  // Takes the name of a system command that prints nothing, so the output tells which of the two
  // was started.
  WriteFile(WorkArea + "true", "#!/bin/sh\necho mine");
  Files.emplace_back("true");
  EXPECT_EQ(Run(Custom, "true"), VAccept);
  EXPECT_EQ(Read("stdout"), "mine\n");

  // Without a stdin file the program still starts and reads an empty input.
  DeleteFile(WorkArea + "stdin");
  EXPECT_EQ(Run(Custom, "cat"), VAccept);
  EXPECT_EQ(Read("stdout"), "");

  // In turn: no such file, no command at all, a file used as a folder, and a folder used as a
  // program. Each gives an internal error, not a rejection, and the report repeats the line as
  // given.
  const std::pair<std::string, std::string> failures[] = {{"missing.exe -x", "ERROR_FILE_NOT_FOUND"},
                                                          {"", "ERROR_FILE_NOT_FOUND"},
                                                          {"input.txt/x", "ERROR_PATH_NOT_FOUND"},
                                                          {"/usr", "ERROR_ACCESS_DENIED"}};
  for (const auto& [line, error] : failures) {
    EXPECT_EQ(Run(DotNet, line), VInternalError);
    EXPECT_EQ(Report(), "TDebuggerWin32DotNet.CreateProcess:\r\nCommandLine = " + line + ", Directory = " + WorkArea +
                            ",\r\nGetLastError = " + error + "\r\n");
  }
}

TEST_F(Runner, SharesOneSandboxHelperWithTheOthersWhateverItsProgramsDo) {
  BuildCpp("behaves_as_told.cpp");
  // These run out of time, pass the output limit of 67108864 bytes, crash, kill all processes they
  // can reach with children left sleeping, and kill themselves.
  const std::string hostile[] = {"solver.exe spin", "solver.exe write 70000000", "solver.exe null",
                                 R"(sh -c "sleep 60 & sleep 60 & kill -KILL -1")", R"(sh -c "kill -KILL $$")"};
  for (TDebugger* runner : std::initializer_list<TDebugger*>{&Native, &JavaVM, &DotNet, &Custom}) {
    runner->TimeLimit = 100;
    for (const std::string& line : hostile) Run(*runner, line);
  }
  EXPECT_EQ(Compile("sleep 3600"), VInternalError) << "a compiler that runs out of time";
  // Exactly one after twenty hostile runs and a compiler that was cut off: a helper left behind,
  // or dead but not reaped, would raise the count.
  EXPECT_EQ(SandboxHelpers(), 1);
}

// What the pair holds lies in the kernel. A Java VM makes one, so a compiler or a checker may be one too.
TEST_F(Runner, LetsOnlyJavaVMsAmongSolversMakeAPairOfSockets) {
  // Exits with the given code once the pair is made. The checker below needs 0xAC for that, since
  // its exit code is its verdict.
  const auto pair = [](int code) {
    return "python3 -c \"import socket; socket.socketpair(); raise SystemExit(" + std::to_string(code) + ")\"";
  };
  EXPECT_EQ(Run(JavaVM, pair(0)), VAccept) << Read("stderr");
  EXPECT_EQ(Run(Native, pair(0xAC), TRunMode::Checker), VAccept) << Read("stderr");
  EXPECT_EQ(Run(DotNet, pair(0)), VRejectRE);
  EXPECT_EQ(Run(Custom, pair(0)), VRejectRE);
  // The system's text for ENFILE, which Python prints when socketpair fails.
  EXPECT_THAT(Read("stderr"), HasSubstr("Too many open files in system"));
}

TEST_F(Runner, LetsADotNetProgramMakeDirectoriesInItsProfileButNotAmongTemporaryFiles) {
  Configuration.StrictSV = true;
  // The second folder lies in the first, so both have to be made, in this order.
  EXPECT_EQ(Run(DotNet, "mkdir /home/nobody/.config /home/nobody/.config/.mono"), VAccept) << Report();
  EXPECT_EQ(Run(DotNet, "mkdir /tmp/x"), VRejectSV);
  EXPECT_THAT(Report(), HasSubstr("TDebuggerWin32DotNet: CreateDirectory(/tmp/x) bad directory"));
  // The folder that .NET was just refused is open to Java, in line with the cases for
  // CreateDirectoryA in the argument checks.
  EXPECT_EQ(Run(JavaVM, "mkdir /tmp/x"), VAccept) << Report();
}

TEST_F(Runner, GivesNoVerdictWhenStoppedOrUnconfined) {
  Native.CommandLine = "sleep 3600";
  std::stop_source stop;
  // The stop is asked for before the start, so Run has to return without waiting out the hour.
  stop.request_stop();
  EXPECT_EQ(Native.Run(stop.get_token()), TRunEnd::Stopped);
  // Being stopped does not count as a failure of the sandbox.
  EXPECT_EQ(Sandbox.FindFailure(), std::nullopt);

  TSandbox missing(Installation / "bin/missing");
  TDebuggerWin32Native unconfined(missing);
  unconfined.Directory = WorkArea;
  unconfined.CommandLine = Native.CommandLine;
  // With no helper at the given path Run reports Unconfined and keeps the reason in
  // ConfinementFailure, which FindFailure of the same sandbox repeats.
  EXPECT_EQ(unconfined.Run({}), TRunEnd::Unconfined);
  EXPECT_EQ(missing.FindFailure(), unconfined.ConfinementFailure);
  EXPECT_THAT(unconfined.ConfinementFailure, HasSubstr("./run.sh installs it"));
  // Neither ending is a verdict, so no report is written.
  EXPECT_EQ(Report(), "");
}

}  // namespace
}  // namespace velmarion
