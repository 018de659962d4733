#include "modules/web/startup/unCompilerDetection.h"

#include <fmt/core.h>

#include "modules/web/startup/unConfigurationFile.h"
#include "platform/unFiles.h"

namespace velmarion {
namespace {

using enum TSyntaxNumber;

struct TCommand {
  std::string_view Program;  // none for a solution that runs by itself
  std::string_view Arguments;
};

// The names carry no version: they make the ids, which must stay the same across upgrades and between machines.
struct TCandidate {
  TSyntaxNumber Syntax;
  std::string_view Name;
  std::string_view SourceFile;
  TCommand Compile;
  std::string_view TargetFile = "solver.exe";
  TCommand Execute = {"", "solver.exe"};
};

constexpr std::string_view CppArguments = "-O2 -DONLINE_JUDGE -osolver.exe solver.cpp";

constexpr TCandidate Candidates[] = {
    {Cpp, "GNU C++", "solver.cpp", {"g++", CppArguments}},
    {Cpp, "Clang", "solver.cpp", {"clang++", CppArguments}},
    // A unit from ../utils is compiled into the work area, since its own folder cannot be written.
    {Pas, "Free Pascal", "solver.dpr", {"fpc", "-Sh -Sd -dONLINE_JUDGE -Fu../utils -FU. -osolver.exe solver.dpr"}},
    // In ISO-8859-1 no byte of a comment is an error. The small young generation keeps garbage from counting against
    // the memory limit, and without its performance data the machine touches no files.
    {Java,
     "Java Development Kit",
     "solver.java",
     {"javac", "-J-XX:-UsePerfData -J-XX:+UseSerialGC -J-XX:TieredStopAtLevel=1 -encoding ISO-8859-1 -g solver.java"},
     "solver.class",
     {"java",
      "-XX:+UseSerialGC -Xms8m -Xmn4m -XX:-UsePerfData -XX:+ExitOnOutOfMemoryError -Xss32m -DONLINE_JUDGE=1 solver"}},
    {CsNet,
     "Mono",
     "solver.cs",
     {"mcs", "-target:exe -out:solver.exe -optimize+ -d:ONLINE_JUDGE solver.cs"},
     "solver.exe",
     {"mono", "solver.exe"}},
};

TCompiler Detect(const TCandidate& candidate, const std::string& directory) {
  const auto path = [&](const TCommand& command) { return fmt::format("{}/{}", directory, command.Program); };
  const auto installed = [&](const TCommand& command) { return command.Program.empty() || FileExists(path(command)); };
  const auto line = [&](const TCommand& command) {
    return command.Program.empty() ? std::string(command.Arguments)
                                   : fmt::format(R"("{}" {})", path(command), command.Arguments);
  };
  return {.Enabled = installed(candidate.Compile) && installed(candidate.Execute),
          .Syntax = candidate.Syntax,
          .CompilerName = std::string(candidate.Name),
          .CompilerPath = directory,
          .SourceFile = std::string(candidate.SourceFile),
          .CompileLine1 = line(candidate.Compile),
          .TargetFile1 = std::string(candidate.TargetFile),
          .ExecuteLine = line(candidate.Execute)};
}

}  // namespace

void DetectCompilers(const std::string& directory) {
  for (const TSyntaxNumber syntax : {Cpp, Pas, Java, CsNet, JsNet, VbNet}) {
    for (const TCandidate& candidate : Candidates) {
      if (candidate.Syntax == syntax) AddCompiler(Detect(candidate, directory));
    }
    AddCompiler({.Syntax = syntax, .CompilerName = std::string(UnknownCompilerName)});
  }
}

}  // namespace velmarion
