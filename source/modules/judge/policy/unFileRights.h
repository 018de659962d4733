// Which files and directories the programs of each runner may change when they are watched strictly. Plain values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/judge/policy/unProgramFolders.h"

namespace velmarion {

// A set of canonical names in lower case.
struct TPlaces {
  std::vector<std::string> Names;
  std::vector<std::string> Prefixes;

  bool Contains(std::string_view name) const;
};

// Named after the watched function that each one admits.
struct TFileRights {
  TPlaces CreateFile;  // for writing; any file may be asked for reading
  TPlaces OpenFile;
  TPlaces DeleteFile;
  TPlaces MoveFile;
  TPlaces CreateDirectory;
  TPlaces RemoveDirectory;
};

TFileRights NativeFileRights();
TFileRights JavaVMFileRights(const TProgramFolders& folders);
TFileRights DotNetFileRights(const TProgramFolders& folders);

}  // namespace velmarion
