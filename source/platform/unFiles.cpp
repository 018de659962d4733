/*
 * Reads, writes, copies, renames and lists files through POSIX calls and std::filesystem.
 * TDescriptor closes what is opened here on every way out, and ReadFile builds on OpenFile, so
 * both accept the same paths. Writers report failure by exception or by result, with errno as the
 * source of the code.
 */
#include "platform/unFiles.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/unDescriptor.h"

namespace velmarion {
namespace {

TDescriptor OpenForWriting(const std::string& path, int mode) {
  // `mode` adds open flags, not permissions. The owner-only permissions apply when the file is
  // created; an existing file keeps its own.
  return TDescriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | mode, S_IRUSR | S_IWUSR));
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

std::optional<TOpenFile> OpenFile(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO would wait for its writer.
  TDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  // The check is made on the open descriptor, not on the path, so it describes the very file that
  // will be read.
  if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return TOpenFile{std::move(file), status.st_size};
}

std::optional<std::string> ReadFile(const std::string& path, size_t limit) {
  const std::optional<TOpenFile> file = OpenFile(path);
  if (!file) return std::nullopt;
  std::string bytes;
  // Reserves the smaller of size and limit, as the default limit is far too large to reserve. The
  // size is only a hint: reading goes on if the file has grown.
  bytes.reserve(std::min(static_cast<size_t>(file->Size), limit));
  if (!file->Descriptor.ReadAll(bytes, limit)) return std::nullopt;
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  const TDescriptor file = OpenForWriting(path, O_TRUNC);
  if (!file || !file.WriteAll(bytes)) throw std::system_error(errno, std::generic_category(), "Can't write " + path);
}

void CopyFile(const std::string& path, const std::string& copyPath) {
  const TDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  const TDescriptor copy = OpenForWriting(copyPath, O_TRUNC);
  // The 1 merely starts the loop. Each sendfile moves both file offsets on, and 0 means that the
  // source has ended.
  ssize_t sent = file && copy ? 1 : -1;
  while (sent > 0) sent = TEMP_FAILURE_RETRY(sendfile(copy.Get(), file.Get(), nullptr, INT_MAX));
  if (sent < 0) throw std::system_error(errno, std::generic_category(), "Can't write " + copyPath);
}

bool IsDiskFull(const std::exception& failure) {
  const auto* system = dynamic_cast<const std::system_error*>(&failure);
  // EDQUOT is a used-up quota, which can strike while the disk itself has room.
  return system != nullptr && (system->code().value() == ENOSPC || system->code().value() == EDQUOT);
}

bool AppendToFile(const std::string& path, std::string_view bytes) {
  const TDescriptor file = OpenForWriting(path, O_APPEND);
  return file && file.WriteAll(bytes);
}

bool DeleteFile(const std::string& path) { return unlink(path.c_str()) == 0; }

bool MoveToNewName(const std::string& path, const std::string& newPath) {
  // link fails when the new name exists, where rename would replace that file. The permissions are
  // narrowed first, so the new name never shows the file with its old ones. Both names must be on
  // one file system.
  return chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0 && link(path.c_str(), newPath.c_str()) == 0 && DeleteFile(path);
}

void MakeWritable(const std::string& path) {
  std::error_code ignored;
  std::filesystem::permissions(path, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ignored);
}

std::vector<std::string> ListDirectory(const std::string& path) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace velmarion
