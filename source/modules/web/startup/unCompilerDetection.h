#pragma once

#include <string>

namespace velmarion {

// Appends the compilers that this platform is known to have to Compilers, enabled where their programs are in
// `directory` and their libraries in `libraries`, and after each language's an "Unknown compiler". For start-up, before
// any other thread runs.
void DetectCompilers(const std::string& directory = "/usr/bin", const std::string& libraries = "/usr/lib");

}  // namespace velmarion
