// What the site's line costs a Python program that prints or reads much, against bare python3 on the same program,
// both confined and watched as a solver is.
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "modules/core/unConfiguration.h"
#include "modules/judge/runners/unDebuggerWin32Custom.h"
#include "modules/web/startup/unConfigurationFile.h"
#include "platform/confinement/unSandbox.h"
#include "platform/unFiles.h"
#include "support/unUnprivilegedInstallation.h"
#include "unBench.h"

namespace velmarion {
namespace {

// The command line comes from the shipped Python entry, parsed by the site's own configuration
// reader. One runner then executes it and bare python3 in turns on the same solver.py and the same
// input.txt. MeasurePython does this for a program that prints and for one that reads, replacing
// solver.py in between.
constexpr int Turns = 7;
constexpr int Numbers = 1000000;

std::string SitesLine(const TUnprivilegedInstallation& installation) {
  // The shipped entry is a fragment, so it gets a root element before ReadConfigurationFile reads
  // it into Compilers.
  WriteFile(
      installation / ConfigurationFileName,
      "<Configuration>" + installation.ReadCheckoutFile("installation/compilers/python3.xml") + "</Configuration>");
  SetDefaultConfiguration(installation.Path());
  ReadConfigurationFile();
  const auto python = std::ranges::find(Compilers, TSyntaxNumber::Python, &TCompiler::Syntax);
  if (python == Compilers.end()) throw std::runtime_error("The shipped entries have no Python");
  // Returned by value, so the line does not depend on Compilers afterwards.
  return python->ExecuteLine;
}

void MeasurePython() {
  const TUnprivilegedInstallation installation;
  const std::string line = SitesLine(installation);
  // Set after SitesLine, which loads the defaults and the file and could replace it.
  Configuration.StrictSV = true;
  TSandbox sandbox(SandboxHelperPath());
  TDebuggerWin32Custom runner(sandbox);
  runner.Directory = Configuration.WorkAreaDirectory();
  runner.Mode = TRunMode::Solver;
  runner.Syntax = TSyntaxNumber::Python;
  runner.DebugLevel = TDebugLevel::Watched;
  runner.TimeLimit = 20000;
  runner.MemoryLimit = 262144;
  runner.StdInFile = "input.txt";
  runner.StdOutFile = "output.txt";
  runner.StdErrFile = "error.txt";
  runner.Files = {"solver.py"};

  std::string numbers = fmt::format("{}\n", Numbers);
  // The first line is the count, then come scattered distinct values: 126 gives 997794, and 127
  // gives 1005713 - 1000003 = 5710. The products reach about 7.9 * 10^9, past a 32-bit int, hence
  // the LL.
  for (int number = 0; number < Numbers; ++number) numbers += fmt::format("{}\n", number * 7919LL % 1000003);
  WriteFile(runner.Directory + "input.txt", numbers);

  const auto run = [&](const std::string& commandLine) {
    runner.CommandLine = commandLine;
    if (runner.Run({}) != TRunEnd::Judged || runner.Result != VAccept) {
      // The program's own error output tells more than the verdict; a file that cannot be read
      // adds nothing.
      throw std::runtime_error(commandLine + " failed: " + runner.ConfinementFailure +
                               ReadFile(runner.Directory + "error.txt").value_or(""));
    }
  };
  const auto measure = [&](const std::string& title, const std::string& sample) {
    WriteFile(runner.Directory + "solver.py", installation.ReadCheckoutFile("bench/samples/" + sample));
    Report(title,
           TimeInTurns(
               Turns, [&] { run(line); }, [&] { run(R"("/usr/bin/python3" solver.py)"); }),
           "ms", {TTarget::AtMost, 1.3});
  };
  measure("Python printing 10^6 numbers through the site's line, against bare python3", "print_numbers.py");
  measure("Python reading 10^6 numbers, likewise", "sum_numbers.py");
  Compilers.clear();
  Configuration = {};
}

const TBenchmark Benchmark("python", MeasurePython);

}  // namespace
}  // namespace velmarion
