// The places that the argument checks know, and the one spelling under which they compare a file's name with them.
// All paths are those that the program sees; the server's own file system is never consulted.
#pragma once

#include <string>
#include <string_view>

namespace velmarion {

// Each is absolute, in lower case, and ends in "/".
struct TProgramFolders {
  std::string WorkAreaDir;
  std::string WindowsDir;  // the system's programs and libraries
  std::string TempDir;     // everybody's temporary files
  // The user's own. The parent of AppDataDir is taken for the user's home.
  std::string AppDataDir;
  std::string LocalSettingsDir;
  std::string LocalTempDir;
  std::string CookiesDir;
};

// The folders of a confined program.
const TProgramFolders& SandboxFolders();

// An absolute name without ".", "..", spare slashes and the system's short aliases ("/lib" for "/usr/lib"), so that it
// begins with a folder's name only if it lies in that folder. A relative name stays as it is spelled.
std::string CanonicalFileName(std::string_view name);

// Of a canonical absolute name, with or without a final slash. The root is its own parent.
std::string ParentFolder(std::string_view name);

}  // namespace velmarion
