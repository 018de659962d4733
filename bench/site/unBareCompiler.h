// Compiling as the judge does, but without confinement. For the main thread.
#pragma once

#include <string>
#include <string_view>

#include "modules/core/unSyntax.h"
#include "support/unTemporaryDirectory.h"

namespace velmarion {

// The one that a site on this machine prefers.
const TCompiler& CppCompiler();

// A C++ program, built in a directory of its own.
class TBareProgram {
 public:
  explicit TBareProgram(std::string_view source);

  const TTemporaryDirectory Directory;
  const std::string File = Directory / CppCompiler().TargetFile1;
};

}  // namespace velmarion
