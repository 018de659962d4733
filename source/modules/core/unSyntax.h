// The source languages and this machine's compilers. Start-up fills both lists; afterwards any thread may read them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmarion {

// As stored; a row may hold any other number, which is treated as Custom.
enum class TSyntaxNumber : int { Cpp, Pas, Java, CsNet, CppNet, PasNet, JsNet, VbNet, Python, Ruby, Php, Custom };
constexpr int SyntaxCount = 12;

// Languages of one class share their limits and their runner.
enum class TRuntimeClass { Native, JavaVM, DotNet, Custom };
TRuntimeClass GetRuntimeClass(TSyntaxNumber syntax);

struct TSyntax {
  TSyntaxNumber Number;
  std::string_view Key;
  std::string_view Title;
  std::string_view Icon;
  int EnabledCompilers = 0;
};

extern std::array<TSyntax, SyntaxCount> Syntaxes;
const TSyntax& GetSyntax(TSyntaxNumber syntax);

constexpr std::string_view UnknownCompilerName = "Unknown compiler";

// The id that submissions and checkers store.
int MakeCompilerID(TSyntaxNumber syntax, std::string_view name);

// In its file names and command lines the word "solver" stands for the program's name.
struct TCompiler {
  bool Enabled = false;
  TSyntaxNumber Syntax = TSyntaxNumber::Cpp;
  std::string CompilerName;
  std::string CompilerPath;
  std::string SourceFile;
  std::string CompileLine1;
  std::string TargetFile1;
  std::string CompileLine2;
  std::string TargetFile2;
  std::string ExecuteLine;
  std::string AddPathVariable;

  int GetID() const { return MakeCompilerID(Syntax, CompilerName); }
};

// In order of preference; no two have the same id.
extern std::vector<TCompiler> Compilers;

// Each gives the first such entry, or null.
const TCompiler* FindCompiler(int id);
const TCompiler* FindEnabledCompiler(int id);
const TCompiler* FindEnabledCompilerBySyntax(TSyntaxNumber syntax);

// The compiler of that id if it is usable here, else any usable one of the language, else a disabled entry.
const TCompiler& ResolveCompiler(int id, TSyntaxNumber syntax);

std::string ReplaceSolverName(std::string_view text, std::string_view name);

}  // namespace velmarion
