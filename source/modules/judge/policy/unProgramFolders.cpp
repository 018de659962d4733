#include "modules/judge/policy/unProgramFolders.h"

#include <algorithm>

#include "modules/core/text/unText.h"
#include "platform/confinement/unSandboxPaths.h"

namespace velmarion {
namespace {

// Links in the root, each to the folder of the same name in the system's directory.
constexpr std::string_view SystemAliases[] = {"bin", "lib", "lib64", "sbin"};

bool IsSystemAlias(std::string_view name) { return std::ranges::find(SystemAliases, name) != std::end(SystemAliases); }

}  // namespace

const TProgramFolders& SandboxFolders() {
  static const std::string home(SandboxHomeDirectory);
  static const TProgramFolders folders{.WorkAreaDir = std::string(SandboxWorkDirectory),
                                       .WindowsDir = std::string(SandboxSystemDirectory),
                                       .TempDir = std::string(SandboxTemporaryDirectory),
                                       .AppDataDir = home + ".config/",
                                       .LocalSettingsDir = home + ".local/",
                                       .LocalTempDir = home + ".cache/",
                                       .CookiesDir = home + ".cookies/"};
  return folders;
}

std::string CanonicalFileName(std::string_view name) {
  if (!name.starts_with('/')) return std::string(name);

  std::string path = "/";
  for (const std::string_view step : Split(name, '/')) {
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      path = ParentFolder(path);
    } else if (path == "/") {
      if (IsSystemAlias(step)) path = SandboxSystemDirectory;
      path += step;
    } else {
      path.append("/").append(step);
    }
  }
  return path;
}

std::string ParentFolder(std::string_view name) {
  if (name.ends_with('/')) name.remove_suffix(1);
  const size_t slash = name.rfind('/');
  return slash == 0 || slash == std::string_view::npos ? "/" : std::string(name.substr(0, slash));
}

}  // namespace velmarion
