#include "modules/judge/policy/unFileRights.h"

#include <algorithm>

namespace velmarion {
namespace {

constexpr const char* OutputName = "output.txt";

TPlaces operator+(TPlaces left, const TPlaces& right) {
  left.Names.insert(left.Names.end(), right.Names.begin(), right.Names.end());
  left.Prefixes.insert(left.Prefixes.end(), right.Prefixes.begin(), right.Prefixes.end());
  return left;
}

TPlaces TemporaryFolders(const TProgramFolders& folders) {
  return {.Prefixes = {folders.TempDir, folders.WindowsDir + "temp/", folders.LocalTempDir, folders.LocalSettingsDir}};
}

// Everything in the user's home, and the way down to it: runtimes make a path one directory at a time.
TPlaces ProfileFolders(const TProgramFolders& folders) {
  const std::string profileFolder = ParentFolder(folders.AppDataDir);
  const std::string profilesRoot = ParentFolder(profileFolder);
  return {.Names = {ParentFolder(profilesRoot), profilesRoot, profileFolder},
          .Prefixes = {folders.AppDataDir, profileFolder + '/'}};
}

TPlaces LocalSettingsFolders(const TProgramFolders& folders) {
  const std::string parent = ParentFolder(folders.LocalSettingsDir);
  return {.Names = {ParentFolder(parent), parent}, .Prefixes = {folders.LocalSettingsDir}};
}

// What a .NET runtime writes, renames and deletes on its own.
TPlaces DotNetRuntimeFiles(const TProgramFolders& folders) {
  TPlaces files{.Prefixes = {"/dev/shm/mono."}};  // Mono's counters, named after the process
  for (const char* version : {"v1.1.4322", "v2.0.50727", "v3.5"}) {
    const std::string framework = folders.WindowsDir + "microsoft.net/framework/" + version + "/config/";
    for (const char* cache : {"machine.config.cch", "security.config.cch", "enterprisesec.config.cch"}) {
      files.Prefixes.push_back(framework + cache);
    }
    const std::string security = folders.AppDataDir + "microsoft/clr security config/" + version;
    files.Prefixes.insert(files.Prefixes.end(), {security + '/', security + '.'});
  }
  return files;
}

}  // namespace

bool TPlaces::Contains(std::string_view name) const {
  return std::ranges::find(Names, name) != Names.end() ||
         std::ranges::any_of(Prefixes, [name](const std::string& prefix) { return name.starts_with(prefix); });
}

TFileRights NativeFileRights() { return {.CreateFile = {.Names = {OutputName}}}; }

TFileRights JavaVMFileRights(const TProgramFolders& folders) {
  const TPlaces temporary = TemporaryFolders(folders);
  return {.CreateFile = NativeFileRights().CreateFile + temporary,
          .OpenFile = {.Prefixes = {folders.WindowsDir + "system32/rsaenh.dll"}},  // its source of random numbers
          .CreateDirectory = temporary + ProfileFolders(folders)};
}

TFileRights DotNetFileRights(const TProgramFolders& folders) {
  const TPlaces system{.Prefixes = {folders.WindowsDir}};
  const TPlaces runtimeFiles = DotNetRuntimeFiles(folders);
  const TPlaces workFolders = TemporaryFolders(folders) + TPlaces{.Prefixes = {folders.CookiesDir, folders.AppDataDir}};
  // Mono makes every name absolute before it opens it, and opens the null device for writing as it starts.
  const TPlaces openedByRuntime{.Names = {folders.WorkAreaDir + OutputName, "/dev/null"}};
  return {.CreateFile = NativeFileRights().CreateFile + openedByRuntime + workFolders + runtimeFiles,
          .DeleteFile = runtimeFiles,
          .MoveFile = workFolders + runtimeFiles,
          .CreateDirectory = system + LocalSettingsFolders(folders) + ProfileFolders(folders),
          .RemoveDirectory = system};
}

}  // namespace velmarion
