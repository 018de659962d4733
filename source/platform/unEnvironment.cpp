/*
 * Wraps the C library's environment calls and standard output; AddToPath builds on the getter and
 * setter.
 */
#include "platform/unEnvironment.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace velmarion {

std::string GetEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

void SetEnvironment(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

void AddToPath(std::string_view directory) {
  const std::string path = GetEnvironment("PATH");
  // The colons around both texts let only whole entries match: "/opt/a" is not found in "/opt/ab".
  if (fmt::format(":{}:", path).find(fmt::format(":{}:", directory)) != std::string::npos) return;
  // An empty entry would stand for the current directory.
  SetEnvironment("PATH", fmt::format("{}{}{}", path, path.empty() ? "" : ":", directory));
}

void WriteStandardOutput(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  // Without this the text could wait in stdio's buffer.
  std::fflush(stdout);
}

}  // namespace velmarion
