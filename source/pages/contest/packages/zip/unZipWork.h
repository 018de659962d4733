// Zip archives held whole in memory. The library is loaded before the first request and unloaded after the last;
// in between any thread may call the rest, which fail when it is missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmarion {

constexpr const char* ZlibLibraryName = "libminizip.so.1";

void LoadZipLibrary(const std::string& libraryName = ZlibLibraryName);
void UnloadZipLibrary();
bool IsZipLibraryLoaded();

// An empty `archive` is begun. The comment is the archive's, and replaces the one that it had.
// After a failure the archive is fit for nothing.
[[nodiscard]] bool ZipAddEntry(std::string& archive, const std::string& entryName, std::string_view data,
                               const std::string& comment = {});

// The full names in the archive's order, each cut to 255 bytes. Nothing for an archive without entries.
std::optional<std::vector<std::string>> ZipListEntries(std::string_view archive);

// Nothing when the entry is missing, damaged, or larger than `maxSize`.
std::optional<std::string> ZipExtractEntry(std::string_view archive, const std::string& entryName, size_t maxSize);

// What follows the last "/" or ":".
std::string_view ZipBaseName(std::string_view name);

}  // namespace velmarion
