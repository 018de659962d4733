/*
 * Creates a uniquely named directory under the system's temporary path and deletes the whole tree
 * on destruction.
 */
#include "support/unTemporaryDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace velmarion {

TTemporaryDirectory::TTemporaryDirectory() : Directory(std::filesystem::temp_directory_path() / "velmarion-XXXXXX") {
  // mkdtemp replaces the six X's in place, so Directory then holds the real name.
  if (mkdtemp(Directory.data()) == nullptr) throw std::system_error(errno, std::generic_category(), Directory);
  Directory += '/';
}

TTemporaryDirectory::~TTemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(Directory, ignored);
}

}  // namespace velmarion
