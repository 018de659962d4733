// The process's one Firebird client library. Start-up loads it before any thread uses the database, and unloads it
// after the engine has gone. While it is not loaded, every database operation gives ERR_NO_FIREBIRD_LIB.
#pragma once

#include <string>

namespace velmarion {

constexpr const char* FirebirdLibraryName = "libfbclient.so.2";

// Throws std::runtime_error when the library, or one of its entry points, is missing.
void LoadFirebirdLibrary(const std::string& libraryName = FirebirdLibraryName);
void UnloadFirebirdLibrary();

}  // namespace velmarion
