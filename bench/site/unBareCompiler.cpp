/*
 * Compiles one source text with the first detected compiler, detecting compilers when there are
 * none yet, and throws if the command fails.
 */
#include "site/unBareCompiler.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "modules/web/startup/unCompilerDetection.h"
#include "platform/unFiles.h"

namespace velmarion {

const TCompiler& CppCompiler() {
  if (Compilers.empty()) DetectCompilers();
  return Compilers.front();
}

TBareProgram::TBareProgram(std::string_view source) {
  WriteFile(Directory / CppCompiler().SourceFile, source);
  // With exec the compiler replaces the shell and its status is what system() returns.
  const std::string command = fmt::format("cd '{}' && exec {}", Directory.Path(), CppCompiler().CompileLine1);
  if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed");
}

}  // namespace velmarion
