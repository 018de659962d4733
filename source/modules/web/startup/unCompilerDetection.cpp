#include "modules/web/startup/unCompilerDetection.h"

#include <fmt/core.h>

#include "modules/core/unLog.h"
#include "modules/web/startup/unConfigurationFile.h"
#include "platform/unFiles.h"

namespace velmarion {
namespace {

using enum TSyntaxNumber;

struct TCommand {
  std::string_view Program;  // none for a solution that runs by itself
  std::string_view Arguments;
};

struct TCandidate;

// What a candidate becomes where a library that only some of its texts need is missing, and what start-up then says.
struct TFallback {
  std::string_view Library;  // from the libraries' directory
  const TCandidate* Without = nullptr;
  std::string_view Loss;
};

// The names carry no version: they make the ids, which must stay the same across upgrades and between machines.
struct TCandidate {
  TSyntaxNumber Syntax;
  std::string_view Name;
  std::string_view SourceFile;
  TCommand Compile;
  std::string_view TargetFile = "solver.exe";
  TCommand Execute = {"", "solver.exe"};
  TCommand Link = {};  // a second step, which builds `LinkTarget` from what the first built
  std::string_view LinkTarget = {};
  TFallback Lacking = {};
};

constexpr std::string_view CppArguments = "-O2 -DONLINE_JUDGE -osolver.exe solver.cpp";

// Without code page 1251, which Mono keeps in a package that its compiler does not pull in, a program is built and run
// as Mono does by itself, which still judges ASCII rightly. The id is the same, so that waiting submissions are judged.
constexpr TCandidate MonoWithoutCodePage = {
    CsNet,        "Mono",
    "solver.cs",  {"mcs", "-target:exe -out:solver.exe -optimize+ -d:ONLINE_JUDGE solver.cs"},
    "solver.exe", {"mono", "solver.exe"},
};

constexpr TCandidate Candidates[] = {
    {Cpp, "GNU C++", "solver.cpp", {"g++", CppArguments}},
    {Cpp, "Clang", "solver.cpp", {"clang++", CppArguments}},
    // A unit from ../utils is compiled into the work area, since its own folder cannot be written.
    {Pas, "Free Pascal", "solver.dpr", {"fpc", "-Sh -Sd -dONLINE_JUDGE -Fu../utils -FU. -osolver.exe solver.dpr"}},
    // Texts are windows-1251 everywhere, and a program reads and writes its streams so. Its source alone is compiled
    // from a UTF-8 copy, since javac's own windows-1251 stops at the byte that the code page leaves undefined.
    // The small young generation keeps garbage from counting against the memory limit, and without its performance
    // data the machine touches no files.
    {Java,
     "Java Development Kit",
     "solver.java",
     {"javac", "-J-XX:-UsePerfData -J-XX:+UseSerialGC -J-XX:TieredStopAtLevel=1 -encoding UTF-8 -g solver.java"},
     "solver.class",
     {"java",
      "-XX:+UseSerialGC -Xms8m -Xmn4m -XX:-UsePerfData -XX:+ExitOnOutOfMemoryError -Xss32m "
      "-Dfile.encoding=windows-1251 -DONLINE_JUDGE=1 solver"}},
    // Mono's console speaks windows-1251 only when the program itself says so. The compiler builds the program alone,
    // so that it alone decides whether it compiles and which Main runs; the entry from ../utils then carries it, says
    // so and starts it.
    {CsNet,
     "Mono",
     "solver.cs",
     {"mcs", "-target:exe -out:solver.exe -optimize+ -d:ONLINE_JUDGE -codepage:1251 solver.cs"},
     "solver.exe",
     {"mono", "solver.entry.exe"},
     {"mcs", "-target:exe -out:solver.entry.exe -optimize+ -resource:solver.exe,program ../utils/unMonoEntry.cs"},
     "solver.entry.exe",
     {"mono/4.5/I18N.Other.dll", &MonoWithoutCodePage,
      "C# is judged without code page 1251 (package libmono-i18n-other4.0-cil): a program reads and writes only "
      "ASCII rightly"}},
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
          .CompileLine2 = candidate.Link.Program.empty() ? "" : line(candidate.Link),
          .TargetFile2 = std::string(candidate.LinkTarget),
          .ExecuteLine = line(candidate.Execute)};
}

// The candidate itself, or where its library is missing what it falls back to, which start-up then tells the log
// about unless the candidate is not installed anyway.
const TCandidate& Complete(const TCandidate& candidate, const std::string& programs, const std::string& libraries) {
  const TFallback& lacking = candidate.Lacking;
  const std::string library = fmt::format("{}/{}", libraries, lacking.Library);
  if (lacking.Without == nullptr || FileExists(library)) return candidate;
  if (FileExists(fmt::format("{}/{}", programs, candidate.Compile.Program)))
    WriteErrorLog(fmt::format("{} lacks {}. {}.", candidate.Name, library, lacking.Loss));
  return *lacking.Without;
}

}  // namespace

void DetectCompilers(const std::string& directory, const std::string& libraries) {
  for (const TSyntaxNumber syntax : {Cpp, Pas, Java, CsNet, JsNet, VbNet}) {
    for (const TCandidate& candidate : Candidates) {
      if (candidate.Syntax == syntax) AddCompiler(Detect(Complete(candidate, directory, libraries), directory));
    }
    AddCompiler({.Syntax = syntax, .CompilerName = std::string(UnknownCompilerName)});
  }
}

}  // namespace velmarion
