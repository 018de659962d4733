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
  std::string_view Needs;  // a further file, from the programs' directory, without which it would judge wrongly
};

constexpr std::string_view CppArguments = "-O2 -DONLINE_JUDGE -osolver.exe solver.cpp";

constexpr TCandidate Candidates[] = {
    {Cpp, "GNU C++", "solver.cpp", {"g++", CppArguments}},
    {Cpp, "Clang", "solver.cpp", {"clang++", CppArguments}},
    // A unit from ../utils is compiled into the work area, since its own folder cannot be written.
    {Pas, "Free Pascal", "solver.dpr", {"fpc", "-Sh -Sd -dONLINE_JUDGE -Fu../utils -FU. -osolver.exe solver.dpr"}},
    // Texts are windows-1251 everywhere, so a source is read as such and a program reads and writes its streams so.
    // The one byte that the code page leaves undefined, which no form sends, is then a compilation error.
    // The small young generation keeps garbage from counting against the memory limit, and without its performance
    // data the machine touches no files.
    {Java,
     "Java Development Kit",
     "solver.java",
     {"javac", "-J-XX:-UsePerfData -J-XX:+UseSerialGC -J-XX:TieredStopAtLevel=1 -encoding windows-1251 -g solver.java"},
     "solver.class",
     {"java",
      "-XX:+UseSerialGC -Xms8m -Xmn4m -XX:-UsePerfData -XX:+ExitOnOutOfMemoryError -Xss32m "
      "-Dfile.encoding=windows-1251 -DONLINE_JUDGE=1 solver"}},
    // Mono's console speaks windows-1251 only when told so by the program itself, which is what the entry from
    // ../utils does before it calls the solution's own Main. Without the Cyrillic code pages of Mono it can do neither.
    {CsNet,
     "Mono",
     "solver.cs",
     {"mcs",
      "-target:exe -out:solver.exe -optimize+ -d:ONLINE_JUDGE -codepage:1251 -main:VelmarionEntry.VelmarionMain "
      "solver.cs "
      "../utils/unMonoEntry.cs"},
     "solver.exe",
     {"mono", "solver.exe"},
     "../lib/mono/4.5/I18N.Other.dll"},
};

TCompiler Detect(const TCandidate& candidate, const std::string& directory) {
  const auto path = [&](const TCommand& command) { return fmt::format("{}/{}", directory, command.Program); };
  const auto installed = [&](const TCommand& command) { return command.Program.empty() || FileExists(path(command)); };
  const auto line = [&](const TCommand& command) {
    return command.Program.empty() ? std::string(command.Arguments)
                                   : fmt::format(R"("{}" {})", path(command), command.Arguments);
  };
  const bool complete = candidate.Needs.empty() || FileExists(fmt::format("{}/{}", directory, candidate.Needs));
  return {.Enabled = installed(candidate.Compile) && installed(candidate.Execute) && complete,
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
