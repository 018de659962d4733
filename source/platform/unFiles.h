// Whole files and directories. Paths use "/"; what is created here is for its owner alone.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/unDescriptor.h"

namespace velmarion {

// True for a regular file, or a link to one.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// A regular file open for reading, and its size then. It can still be read after it is renamed or deleted.
struct TOpenFile {
  TDescriptor Descriptor;
  int64_t Size = 0;
};
// Nothing when the path names no regular file that can be opened.
std::optional<TOpenFile> OpenFile(const std::string& path);

// The first `limit` bytes of a regular file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path, size_t limit = std::string::npos);
// Both throw std::system_error.
void WriteFile(const std::string& path, std::string_view bytes);
void CopyFile(const std::string& path, const std::string& copyPath);
// Whether a write failed only for want of room.
bool IsDiskFull(const std::exception& failure);
// One write at the end of the file, which is created when missing. Returns whether it succeeded.
bool AppendToFile(const std::string& path, std::string_view bytes);
// Returns whether a file was there and is gone.
bool DeleteFile(const std::string& path);
// Makes a file its owner's alone and renames it. Returns false, and replaces nothing, when the name is taken.
bool MoveToNewName(const std::string& path, const std::string& newPath);
// Lets the owner write the file, if it is there.
void MakeWritable(const std::string& path);

// The names in a directory, sorted; none when it cannot be read.
std::vector<std::string> ListDirectory(const std::string& path);

}  // namespace velmarion
