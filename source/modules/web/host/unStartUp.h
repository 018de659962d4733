// Builds everything that one Apache child needs, and takes it down again. Both run on the child's main thread, before
// its first request and after its last; failures go to the error log and never to the caller.
#pragma once

#include <string>

namespace velmarion {

// `rootDirectory` is absolute and ends in "/".
void StartUp(const std::string& rootDirectory) noexcept;
void ShutDown() noexcept;

}  // namespace velmarion
