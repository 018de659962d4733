#include "modules/web/startup/unConfigurationFile.h"

#include <algorithm>
#include <stdexcept>

#include "modules/core/text/unText.h"
#include "modules/core/unConfiguration.h"
#include "modules/core/unXMLNode.h"
#include "platform/unEnvironment.h"
#include "platform/unFiles.h"

namespace velmarion {
namespace {

constexpr int ShortestRefresh = 10;
constexpr int LongestRefresh = 600;

// The interpreters' lines that earlier installations were given, which read a source as UTF-8 and wrote in the
// locale's code page, and those that take their place, as the shipped entries have them. These decode the source
// themselves, since a declaration put before it would move every line of their messages. A line that an administrator
// has changed is none of the earlier ones and stays as it is.
struct TRenewedLine {
  TSyntaxNumber Syntax;
  std::string_view Earlier;
  std::string_view Now;
};

constexpr TRenewedLine RenewedLines[] = {
    {TSyntaxNumber::Python, R"("/usr/bin/python3" solver.py)",
     R"line("/usr/bin/python3" -c "import sys;sys.argv[0]=__file__='solver.py';[f.reconfigure(encoding='cp1251') for f in (sys.stdin,sys.stdout,sys.stderr)];del sys;exec(compile(open(__file__,'rb').read().removeprefix(b'\xef\xbb\xbf').decode('cp1251','replace'),__file__,'exec'))")line"},
    {TSyntaxNumber::Ruby, R"("/usr/bin/ruby" solver.rb)",
     R"line("/usr/bin/ruby" -E Windows-1251 -e "$0='solver.rb';eval('# encoding: Windows-1251'+10.chr+File.binread($0).delete_prefix(239.chr+187.chr+191.chr),TOPLEVEL_BINDING,$0,0)")line"},
};

void Renew(TCompiler& compiler) {
  for (const TRenewedLine& line : RenewedLines) {
    if (compiler.Syntax == line.Syntax && compiler.ExecuteLine == line.Earlier) compiler.ExecuteLine = line.Now;
  }
}

void Read(const TXMLNode& parent, std::string_view key, std::string& value) {
  if (const TXMLNode* node = parent.FindChild(key)) value = node->Text;
}

void Read(const TXMLNode& parent, std::string_view key, bool& value) {
  const TXMLNode* node = parent.FindChild(key);
  if (node != nullptr && (node->Text == "0" || node->Text == "1")) value = node->Text == "1";
}

void Read(const TXMLNode& parent, std::string_view key, int& value) {
  if (const TXMLNode* node = parent.FindChild(key)) value = TextToIntDef(node->Text, 0);
}

void ReadSettings(const TXMLNode& root, TConfiguration& settings) {
  Read(root, "DatabaseFile", settings.DatabaseFile);
  Read(root, "DatabaseUserName", settings.DatabaseUserName);
  Read(root, "DatabasePassword", settings.DatabasePassword);
  Read(root, "InitialAdminPassword", settings.InitialAdminPassword);
  Read(root, "InitialUserPassword", settings.InitialUserPassword);
  Read(root, "LaunchHTTPServer", settings.LaunchHTTPServer);
  Read(root, "LaunchThreadDebugger", settings.LaunchThreadDebugger);
  Read(root, "LaunchThreadKeeper", settings.LaunchThreadKeeper);
  Read(root, "LaunchThreadPrinter", settings.LaunchThreadPrinter);
  Read(root, "Machine", settings.Machine);
  Read(root, "MachineTimeLimitFix", settings.MachineTimeLimitFix);
  Read(root, "StrictSV", settings.StrictSV);
  Read(root, "ScoreboardRefresh", settings.ScoreboardRefresh);
  Read(root, "SiteUrl", settings.SiteUrl);
  Read(root, "SiteForumUrl", settings.SiteForumUrl);
  Read(root, "WhoisUrl", settings.WhoisUrl);
  settings.ScoreboardRefresh = std::clamp(settings.ScoreboardRefresh, ShortestRefresh, LongestRefresh);
}

void ReadCompiler(const TXMLNode& node) {
  const auto* const syntax = std::ranges::find(Syntaxes, node.Attributes.Value("syntax"), &TSyntax::Key);
  const std::string_view state = node.Attributes.Value("state");
  if (syntax == Syntaxes.end() || (state != "set" && state != "deny")) return;

  TCompiler compiler{.Enabled = state == "set", .Syntax = syntax->Number};
  Read(node, "CompilerName", compiler.CompilerName);
  if (compiler.Enabled) {
    Read(node, "CompilerPath", compiler.CompilerPath);
    Read(node, "SourceFile", compiler.SourceFile);
    Read(node, "CompileLine1", compiler.CompileLine1);
    Read(node, "TargetFile1", compiler.TargetFile1);
    Read(node, "CompileLine2", compiler.CompileLine2);
    Read(node, "TargetFile2", compiler.TargetFile2);
    Read(node, "ExecuteLine", compiler.ExecuteLine);
    Read(node, "AddPathVariable", compiler.AddPathVariable);
    if (!compiler.AddPathVariable.empty()) AddToPath(StripTrailingSlashes(compiler.AddPathVariable) + "/");
    Renew(compiler);
  }
  AddCompiler(std::move(compiler));
}

}  // namespace

void SetDefaultConfiguration(const std::string& rootDirectory) {
  Configuration = {.RootDirectory = rootDirectory, .DatabaseFile = rootDirectory + "database/VELMARIONDB.FDB"};
  Compilers.clear();
}

void ReadConfigurationFile() {
  const std::string path = Configuration.RootDirectory + std::string(ConfigurationFileName);
  if (!FileExists(path)) return;
  const auto bytes = ReadFile(path);
  if (!bytes) throw std::runtime_error("Can't read " + path);

  const auto root = LoadXMLNode(*bytes);
  if (!root) return;
  ReadSettings(*root, Configuration);
  for (const TXMLNode& child : root->Children) {
    if (child.Name == "Compiler") ReadCompiler(child);
  }
}

void AddCompiler(TCompiler compiler) {
  if (FindCompiler(compiler.GetID()) == nullptr) Compilers.push_back(std::move(compiler));
}

void CountEnabledCompilers() {
  for (TSyntax& syntax : Syntaxes) {
    const auto usable = [&](const TCompiler& compiler) { return compiler.Enabled && compiler.Syntax == syntax.Number; };
    syntax.EnabledCompilers = static_cast<int>(std::ranges::count_if(Compilers, usable));
  }
}

}  // namespace velmarion
