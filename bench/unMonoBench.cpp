// What the entry that the site wraps around every C# program adds to a run, against the program as the compiler alone
// builds it.
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "modules/core/unConfiguration.h"
#include "modules/judge/runners/unDebuggerWin32DotNet.h"
#include "modules/judge/runners/unDebuggerWin32Native.h"
#include "modules/web/startup/unCompilerDetection.h"
#include "platform/confinement/unSandbox.h"
#include "platform/unFiles.h"
#include "support/unUnprivilegedInstallation.h"
#include "unBench.h"

namespace velmarion {
namespace {

// One program is built twice in the same work directory: by bare mcs, and by the two compile lines
// of the detected Mono entry. A single runner then executes both builds in turns, under the same
// limits, and notes the peak memory of each run beside its time. MeasureEntry sets the global
// Configuration before detection and empties both globals at the end.
constexpr int Turns = 60;

void RunConfined(TDebugger& runner, const std::string& commandLine) {
  runner.CommandLine = commandLine;
  if (runner.Run({}) != TRunEnd::Judged || runner.Result != VAccept) {
    throw std::runtime_error(commandLine + " failed: " + runner.ConfinementFailure);
  }
}

// Adds the command's products to the files of the next one, so that a later compile line can use
// what an earlier one made.
void Build(TDebugger& compiler, const std::string& commandLine) {
  RunConfined(compiler, commandLine);
  compiler.Files.insert(compiler.Files.end(), compiler.Products.begin(), compiler.Products.end());
}

// The result refers into the global Compilers, so it must not be used after that list is cleared
// or refilled.
const TCompiler& Mono() {
  DetectCompilers();
  const auto mono = std::ranges::find_if(Compilers, [](const TCompiler& each) {
    return each.Enabled && each.Syntax == TSyntaxNumber::CsNet && !each.CompileLine2.empty();
  });
  if (mono == Compilers.end()) throw std::runtime_error("Mono with its code page 1251 is not installed");
  return *mono;
}

void MeasureEntry() {
  const TUnprivilegedInstallation installation;
  Configuration = {.RootDirectory = installation.Path(), .StrictSV = true};
  WriteFile(installation / "utils/unMonoEntry.cs", installation.ReadCheckoutFile("installation/utils/unMonoEntry.cs"));
  const TCompiler& mono = Mono();
  TSandbox sandbox(SandboxHelperPath());
  TDebuggerWin32Native compiler(sandbox);
  TDebuggerWin32DotNet runner(sandbox);
  // The casts give both elements one type, without which the braced list could not be deduced.
  for (TDebugger* each : {static_cast<TDebugger*>(&compiler), static_cast<TDebugger*>(&runner)}) {
    each->Directory = Configuration.WorkAreaDirectory();
    each->StdOutFile = "stdout";
    each->StdErrFile = "stderr";
    each->TimeLimit = 20000;
    each->MemoryLimit = 131072;
  }
  WriteFile(compiler.Directory + "solver.cs", installation.ReadCheckoutFile("bench/samples/hello.cs"));
  compiler.Files = {"solver.cs"};
  compiler.Mode = TRunMode::Compiler;
  compiler.DebugLevel = TDebugLevel::Plain;
  Build(compiler, R"("/usr/bin/mcs" -out:bare.exe solver.cs)");
  Build(compiler, mono.CompileLine1);
  Build(compiler, mono.CompileLine2);

  // Copied only after the three builds, when the list holds their products as well as the source.
  runner.Files = compiler.Files;
  runner.Mode = TRunMode::Solver;
  runner.Syntax = TSyntaxNumber::CsNet;
  runner.DebugLevel = TDebugLevel::Watched;
  std::vector<double> wrapped;
  std::vector<double> bare;
  const auto run = [&](const std::string& commandLine, std::vector<double>& peaks) {
    RunConfined(runner, commandLine);
    // Kilobytes to megabytes: 22528 becomes 22.
    peaks.push_back(runner.MemoryUsed / 1024.0);
  };
  Report("hello in C#, confined and watched, against the compiler's bare build",
         TimeInTurns(
             Turns, [&] { run(mono.ExecuteLine, wrapped); }, [&] { run(R"("/usr/bin/mono" bare.exe)", bare); }),
         "ms", {TTarget::AtMost, 1.2});
  // The timed runs above have filled both vectors, so this report has to follow that one.
  Report("its peak memory, likewise", {Median(wrapped), Median(bare)}, "MB", {TTarget::AtMost, 1.1});
  Compilers.clear();
  Configuration = {};
}

const TBenchmark Benchmark("csharp", MeasureEntry);

}  // namespace
}  // namespace velmarion
