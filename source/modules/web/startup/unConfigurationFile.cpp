/*
 * Builds the settings and the list of compilers from defaults and an XML file laid over them. The
 * defaults must come first: they empty the compiler list and set the root directory in which the
 * file is looked for. Each compiler entry is parsed, may get a newer execute line, and joins the
 * shared list unless its id is already there. The counts per language are taken from that list, so
 * they belong after the last addition.
 */
#include "modules/web/startup/unConfigurationFile.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "modules/core/text/unText.h"
#include "modules/core/unConfiguration.h"
#include "modules/core/unXMLNode.h"
#include "platform/unEnvironment.h"
#include "platform/unFiles.h"

namespace velmarion {
namespace {

constexpr int ShortestRefresh = 10;
constexpr int LongestRefresh = 600;

// What the start-up does with each entry of the file.
std::optional<TCompiler> CompilerOf(const TXMLNode& node);

// The entries that a new installation writes into its file, for the interpreters that the machine has: file names
// and texts.
constexpr std::pair<std::string_view, std::string_view> ShippedFiles[] = {
#include "modules/web/compilers.inc"
};

// Parsed once, at the first call, which Renew makes only when it meets an earlier line. The texts
// are bare entries, so a root element is put around each. They go through CompilerOf and not
// ReadCompiler, which would also change the path and Compilers.
const std::vector<TCompiler>& ShippedCompilers() {
  static const std::vector<TCompiler> shipped = [] {
    std::vector<TCompiler> compilers;
    for (const auto& [name, text] : ShippedFiles) {
      const auto root = LoadXMLNode("<Compilers>" + std::string(text) + "</Compilers>");
      for (const TXMLNode& child : root->Children) {
        if (auto compiler = CompilerOf(child); compiler && child.Name == "Compiler") compilers.push_back(*compiler);
      }
    }
    return compilers;
  }();
  return shipped;
}

// The entries stay in the file of an installation as its first start wrote them, so an earlier line gets today's in
// memory. A line that an administrator has changed is none of these and stays as it is.
void Renew(TCompiler& compiler) {
  const auto earlier = [&](const TEarlierLine& line) {
    return line.Syntax == compiler.Syntax && line.Line == compiler.ExecuteLine;
  };
  if (std::ranges::none_of(EarlierInterpreterLines, earlier)) return;
  // Only the execute line is replaced; the name, the source file and the compile lines stay as the
  // file has them. Without a shipped entry for the language the earlier line stays too.
  for (const TCompiler& shipped : ShippedCompilers()) {
    if (shipped.Syntax == compiler.Syntax) compiler.ExecuteLine = shipped.ExecuteLine;
  }
}

void Read(const TXMLNode& parent, std::string_view key, std::string& value) {
  if (const TXMLNode* node = parent.FindChild(key)) value = node->Text;
}

// Anything but "0" or "1", such as "true", leaves the value as it was.
void Read(const TXMLNode& parent, std::string_view key, bool& value) {
  const TXMLNode* node = parent.FindChild(key);
  if (node != nullptr && (node->Text == "0" || node->Text == "1")) value = node->Text == "1";
}

// Unlike an absent entry, one whose text is not a number gives 0 and not the default.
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
  // Comes after the reads, so it bounds a default and a malformed number as well: 0 or 5 becomes
  // 10, and 3600 becomes 600.
  settings.ScoreboardRefresh = std::clamp(settings.ScoreboardRefresh, ShortestRefresh, LongestRefresh);
}

std::optional<TCompiler> CompilerOf(const TXMLNode& node) {
  const auto* const syntax = std::ranges::find(Syntaxes, node.Attributes.Value("syntax"), &TSyntax::Key);
  const std::string_view state = node.Attributes.Value("state");
  if (syntax == Syntaxes.end() || (state != "set" && state != "deny")) return std::nullopt;

  TCompiler compiler{.Enabled = state == "set", .Syntax = syntax->Number};
  Read(node, "CompilerName", compiler.CompilerName);
  // A denied entry needs no more than its language and name: listed but disabled, it makes
  // AddCompiler refuse a later compiler with the same id.
  if (compiler.Enabled) {
    Read(node, "CompilerPath", compiler.CompilerPath);
    Read(node, "SourceFile", compiler.SourceFile);
    Read(node, "CompileLine1", compiler.CompileLine1);
    Read(node, "TargetFile1", compiler.TargetFile1);
    Read(node, "CompileLine2", compiler.CompileLine2);
    Read(node, "TargetFile2", compiler.TargetFile2);
    Read(node, "ExecuteLine", compiler.ExecuteLine);
    Read(node, "AddPathVariable", compiler.AddPathVariable);
  }
  return compiler;
}

void ReadCompiler(const TXMLNode& node) {
  std::optional<TCompiler> compiler = CompilerOf(node);
  if (!compiler) return;
  // CompilerOf fills AddPathVariable for enabled entries alone, so a denied one leaves the path as
  // it is.
  if (!compiler->AddPathVariable.empty()) AddToPath(StripTrailingSlashes(compiler->AddPathVariable) + "/");
  if (compiler->Enabled) Renew(*compiler);
  AddCompiler(std::move(*compiler));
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
  // Returning here instead would quietly leave the defaults in force, without the compilers that
  // the file denies.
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
  // Each count is made afresh, so a repeated call does not add up, but a compiler added later is
  // not counted until the next call.
  for (TSyntax& syntax : Syntaxes) {
    const auto usable = [&](const TCompiler& compiler) { return compiler.Enabled && compiler.Syntax == syntax.Number; };
    syntax.EnabledCompilers = static_cast<int>(std::ranges::count_if(Compilers, usable));
  }
}

}  // namespace velmarion
