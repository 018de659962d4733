// The file system as a confined program sees it. Beside these it holds only the system's programs and libraries.
#pragma once

#include <string_view>

namespace velmarion {

// The program's current directory. It, the temporary directory and the home are the only writable places, and end with
// the run.
constexpr std::string_view SandboxWorkDirectory = "/workarea/";
constexpr std::string_view SandboxTemporaryDirectory = "/tmp/";
// The program's HOME: a run-time's settings and caches have a place apart from everybody's temporary files.
constexpr std::string_view SandboxHomeDirectory = "/home/nobody/";
// What a solver was given, which it can only read. Its work directory holds a link to each, which it may rename or
// delete as it could the file, while nothing that it does changes the file itself.
constexpr std::string_view SandboxGivenDirectory = "/given/";
// The installation's utils directory, which only compilers are shown.
constexpr std::string_view SandboxUtilsDirectory = "/utils/";
constexpr std::string_view SandboxSystemDirectory = "/usr/";

}  // namespace velmarion
