// An installation in which the runners' tests build and run the samples beside them.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "modules/core/unConfiguration.h"
#include "modules/judge/runners/unDebuggerWin32Custom.h"
#include "modules/judge/runners/unDebuggerWin32DotNet.h"
#include "modules/judge/runners/unDebuggerWin32JavaVM.h"
#include "modules/judge/runners/unDebuggerWin32Native.h"
#include "platform/confinement/unSandbox.h"
#include "platform/unFiles.h"
#include "support/unUnprivilegedInstallation.h"

namespace velmarion {

class TRunnerFixture : public testing::Test {
 protected:
  TRunnerFixture() {
    // Configuration is shared by the whole process. The destructor resets it, so that neither this
    // root nor a StrictSV set by a test outlives the test.
    Configuration = {.RootDirectory = Installation.Path()};
    for (TDebugger* runner : std::initializer_list<TDebugger*>{&Native, &JavaVM, &DotNet, &Custom}) {
      runner->Directory = WorkArea;
      runner->StdInFile = "stdin";
      runner->StdOutFile = "stdout";
      runner->StdErrFile = "stderr";
      runner->TimeLimit = 60000;
      runner->MemoryLimit = 128 * 1024;
    }
    WriteFile(WorkArea + "input.txt", "40");
    WriteFile(WorkArea + "stdin", "2\n");
  }
  ~TRunnerFixture() override { Configuration = {}; }

  // Copies a sample into the work area under the name that the command lines use, and lists it
  // among the files of later runs.
  void Place(const std::string& sample, const std::string& name) {
    WriteFile(WorkArea + name, Installation.ReadCheckoutFile("tests/modules/judge/runners/samples/" + sample));
    Files.push_back(name);
  }

  // Runs one command line and returns its verdict. Products join Files, which is how a compiled
  // program reaches the next run: after a C++ build the list is input.txt, solver.cpp, solver.exe.
  TVerdict Run(TDebugger& runner, const std::string& line, TRunMode mode = TRunMode::Solver,
               TDebugLevel level = TDebugLevel::Watched) {
    // A report left by the run before must not be read as this one's.
    DeleteFile(WorkArea + "report.txt");
    runner.CommandLine = line;
    runner.Files = Files;
    runner.Mode = mode;
    runner.DebugLevel = level;
    // An ASSERT would not compile here, since it returns nothing from a function that has a value
    // to return.
    EXPECT_EQ(runner.Run({}), TRunEnd::Judged) << runner.ConfinementFailure;
    Files.insert(Files.end(), runner.Products.begin(), runner.Products.end());
    return runner.Result;
  }

  // Compilers run under the native runner, whatever runner the program gets later.
  TVerdict Compile(const std::string& line) { return Run(Native, line, TRunMode::Compiler, TDebugLevel::Plain); }

  // Leaves the program as "solver.exe".
  void BuildCpp(const std::string& sample) {
    Place(sample, "solver.cpp");
    Compile("g++ -w -osolver.exe solver.cpp");
    ASSERT_THAT(Native.Products, testing::ElementsAre("solver.exe")) << Read("stderr");
  }

  // A file that does not exist reads as empty text.
  std::string Read(const std::string& name) const { return ReadFile(WorkArea + name).value_or(""); }
  std::string Report() const { return Read("report.txt"); }

  // The order of these members matters: the paths come from Installation, and the runners are
  // constructed with Sandbox, so each must be declared before its users.
  TUnprivilegedInstallation Installation;
  std::string WorkArea = Installation / "workarea/";
  std::vector<std::string> Files = {"input.txt"};
  TSandbox Sandbox{Installation / "bin/velmarion-sandbox"};
  TDebuggerWin32Native Native{Sandbox};
  TDebuggerWin32JavaVM JavaVM{Sandbox};
  TDebuggerWin32DotNet DotNet{Sandbox};
  TDebuggerWin32Custom Custom{Sandbox};
};

}  // namespace velmarion
