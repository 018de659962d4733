// The file system as a confined program sees it. Beside these it holds only the system's programs and libraries.
#pragma once

#include <string_view>

namespace velmarion {

// The program's current directory. It and the temporary directory are the only writable places, and end with the run.
constexpr std::string_view SandboxWorkDirectory = "/workarea/";
// Also the program's HOME.
constexpr std::string_view SandboxTemporaryDirectory = "/tmp/";
// The installation's utils directory, which only compilers are shown.
constexpr std::string_view SandboxUtilsDirectory = "/utils/";
constexpr std::string_view SandboxSystemDirectory = "/usr/";

}  // namespace velmarion
