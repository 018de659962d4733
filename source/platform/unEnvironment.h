// This process's environment and standard output. The environment may be changed only while one thread runs.
#pragma once

#include <string>
#include <string_view>

namespace velmarion {

// Empty when the variable is not set.
std::string GetEnvironment(const char* name);
void SetEnvironment(const char* name, const std::string& value);
// Adds the directory at the end of PATH, unless it is there.
void AddToPath(std::string_view directory);

void WriteStandardOutput(std::string_view text);

}  // namespace velmarion
