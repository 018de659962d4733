/*
 * Looks up languages and compilers and works out a compiler's numeric id from its language and
 * name. The finders scan Compilers from the front, so the order of that list decides which entry
 * wins. ResolveCompiler chains them from the best match to the weakest and ends in a fixed table,
 * so it can return a reference and callers need no null check.
 */
#include "modules/core/unSyntax.h"

#include <algorithm>
#include <cstdint>

namespace velmarion {

using enum TSyntaxNumber;

std::array<TSyntax, SyntaxCount> Syntaxes = {{
    {Cpp, "cpp", "C++", "cpp.png"},
    {Pas, "pas", "Pascal", "pas.png"},
    {Java, "java", "Java", "java.png"},
    {CsNet, "csnet", "C# .NET", "csnet.png"},
    {CppNet, "cppnet", "C++ .NET", "cppnet.png"},
    {PasNet, "pasnet", "Pascal .NET", "pasnet.png"},
    {JsNet, "jsnet", "J# .NET", "jsnet.png"},
    {VbNet, "vbnet", "VB .NET", "vbnet.png"},
    {Python, "python", "Python", "empty.png"},
    {Ruby, "ruby", "Ruby", "empty.png"},
    {Php, "php", "PHP", "empty.png"},
    {Custom, "custom", "Custom", "empty.png"},
}};

std::vector<TCompiler> Compilers;

namespace {

// Syntaxes must keep the order of the enumeration, as the number itself is the index; a stored 40
// or -1 gives 11, the place of Custom.
size_t IndexOf(TSyntaxNumber syntax) {
  return static_cast<size_t>(syntax >= Cpp && syntax <= Custom ? syntax : Custom);
}

const TCompiler* FindFirst(auto matches) {
  const auto found = std::ranges::find_if(Compilers, matches);
  return found == Compilers.end() ? nullptr : &*found;
}

// Stands in for a language that has no entry at all on this machine.
const TCompiler& UnknownCompiler(TSyntaxNumber syntax) {
  // Built once, on first use, and const, so references to its entries stay valid and threads may
  // share them.
  static const auto unknown = [] {
    std::array<TCompiler, SyntaxCount> entries;
    for (const TSyntax& each : Syntaxes) {
      entries[IndexOf(each.Number)] = {.Syntax = each.Number, .CompilerName = std::string(UnknownCompilerName)};
    }
    return entries;
  }();
  return unknown[IndexOf(syntax)];
}

}  // namespace

TRuntimeClass GetRuntimeClass(TSyntaxNumber syntax) {
  if (syntax == Cpp || syntax == Pas) return TRuntimeClass::Native;
  if (syntax == Java) return TRuntimeClass::JavaVM;
  return syntax >= CsNet && syntax <= VbNet ? TRuntimeClass::DotNet : TRuntimeClass::Custom;
}

const TSyntax& GetSyntax(TSyntaxNumber syntax) { return Syntaxes[IndexOf(syntax)]; }

int MakeCompilerID(TSyntaxNumber syntax, std::string_view name) {
  uint32_t hash = 0;
  // Characters go by turns into bits 8 to 15, 16 to 23 and 0 to 7, which leaves the top byte to
  // the language: "ab" gives 0x626100, and with Java 0x02626100. Ids are stored, so another
  // formula would no longer match them.
  for (size_t i = 0; i < name.size(); ++i) hash ^= uint32_t{static_cast<unsigned char>(name[i])} << ((i + 1) % 3 * 8);
  return static_cast<int>(hash | static_cast<uint32_t>(syntax) << 24);
}

const TCompiler* FindCompiler(int id) {
  return FindFirst([id](const TCompiler& compiler) { return compiler.GetID() == id; });
}

const TCompiler* FindEnabledCompiler(int id) {
  return FindFirst([id](const TCompiler& compiler) { return compiler.Enabled && compiler.GetID() == id; });
}

const TCompiler* FindEnabledCompilerBySyntax(TSyntaxNumber syntax) {
  return FindFirst([syntax](const TCompiler& compiler) { return compiler.Enabled && compiler.Syntax == syntax; });
}

const TCompiler& ResolveCompiler(int id, TSyntaxNumber syntax) {
  if (const TCompiler* same = FindEnabledCompiler(id)) return *same;
  if (const TCompiler* substitute = FindEnabledCompilerBySyntax(syntax)) return *substitute;
  if (const TCompiler* disabled = FindCompiler(id)) return *disabled;
  const TCompiler* placeholder = FindCompiler(MakeCompilerID(syntax, UnknownCompilerName));
  return placeholder != nullptr ? *placeholder : UnknownCompiler(syntax);
}

std::string ReplaceSolverName(std::string_view text, std::string_view name) {
  constexpr std::string_view Placeholder = "solver";
  std::string result(text);
  // The search goes on behind the inserted name, so a name that itself contains the word, such as
  // "solver2", is not replaced again.
  for (size_t at = result.find(Placeholder); at != std::string::npos; at = result.find(Placeholder, at + name.size())) {
    result.replace(at, Placeholder.size(), name);
  }
  return result;
}

}  // namespace velmarion
