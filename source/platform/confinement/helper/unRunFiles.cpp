#include "platform/confinement/helper/unRunFiles.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/confinement/helper/unSetupError.h"
#include "platform/confinement/unSandboxPaths.h"

namespace velmarion {

namespace {

// Any of the files may be the program. It holds no capability that overrides a mode, and may not change one. A given
// file has this ordinary mode too, so that a copy that keeps it is a file of the program's own like any other.
constexpr mode_t RunFileMode = 0700;
constexpr mode_t ServerFileMode = 0600;
// The program reads its input and writes its output and errors, and can do nothing else with them: none of them is
// charged to it, so a stream that it could write over, read back or map would be memory beyond its limit.
constexpr std::array<mode_t, 3> StreamModes = {0400, 0200, 0200};
constexpr std::array<int, 3> StreamAccess = {O_RDONLY, O_WRONLY, O_WRONLY};

bool IsBareName(const std::string& name) { return !name.empty() && name.find('/') == std::string::npos; }

struct stat StatusOf(const TDescriptor& file) {
  struct stat status {};
  Checked(fstat(file.Get(), &status), "examine a file");
  return status;
}

// None for anything but a regular file directly in the directory.
TDescriptor OpenRegular(int directory, const std::string& name) {
  if (!IsBareName(name)) return {};
  TDescriptor file(openat(directory, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  return file && S_ISREG(StatusOf(file).st_mode) ? std::move(file) : TDescriptor();
}

// Never writes through whatever had the name before.
TDescriptor CreateAnew(int directory, const std::string& name, mode_t mode) {
  unlinkat(directory, name.c_str(), 0);
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  return TDescriptor(Checked(openat(directory, name.c_str(), flags, mode), "create", name));
}

// Opens the same file anew, as it is the description and not the file that holds the access.
TDescriptor Reopen(const TDescriptor& file, int access) {
  const std::string path = "/proc/self/fd/" + std::to_string(file.Get());
  return TDescriptor(Checked(open(path.c_str(), access | O_CLOEXEC), "reopen a stream"));
}

void Copy(const TDescriptor& from, const TDescriptor& to, const std::string& name) {
  constexpr size_t Chunk = 1 << 30;
  off_t offset = 0;
  while (Checked(sendfile(to.Get(), from.Get(), &offset, Chunk), "copy", name) > 0) {
  }
}

}  // namespace

TRunFiles::TRunFiles(const TRunRequest& request)
    : Request(request),
      ServerDirectory(Checked(open(request.Directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC), "open the work area",
                              request.Directory)) {}

void TRunFiles::CopyIn() {
  const TDescriptor givenDirectory(
      Checked(open(std::string(SandboxGivenDirectory).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC), "open",
              SandboxGivenDirectory));
  for (auto name = Request.Files.begin(); name != Request.Files.end(); ++name) {
    // A second copy would take the name of a file that the run holds.
    if (std::find(Request.Files.begin(), name, *name) != name) continue;
    if (const TDescriptor file = OpenRegular(ServerDirectory.Get(), *name)) {
      // The room of what the program was given is not charged to it, so it must not be able to free or fill that room
      // with files of its own. A checker adds its notes to a file of its own.
      const bool given = !Request.FilesWritable && *name != Request.NotesFile;
      const int directory = given ? givenDirectory.Get() : AT_FDCWD;
      Copy(file, CreateAnew(directory, *name, RunFileMode), *name);
      if (given) {
        TDescriptor held(Checked(openat(directory, name->c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC), "hold", *name));
        const struct stat status = StatusOf(held);
        GivenFiles.emplace_back(std::move(held), status);
        Checked(symlink((std::string(SandboxGivenDirectory) + *name).c_str(), name->c_str()), "link", *name);
      }
    }
  }
  for (size_t stream = 0; stream < StandardStreams.size(); ++stream) {
    StandardStreams[stream] = TDescriptor(
        Checked(open(".", O_TMPFILE | O_EXCL | O_RDWR | O_CLOEXEC, StreamModes[stream]), "create a stream"));
  }
  if (const TDescriptor input = OpenRegular(ServerDirectory.Get(), Request.StdInFile)) {
    Copy(input, StandardStreams[STDIN_FILENO], Request.StdInFile);
  }
  for (size_t stream = 0; stream < StandardStreams.size(); ++stream) {
    ProgramStreamCopies[stream] = Reopen(StandardStreams[stream], StreamAccess[stream]);
  }
}

bool TRunFiles::IsGiven(const struct stat& file) const {
  return std::ranges::any_of(GivenFiles, [&](const auto& given) {
    const auto& [held, status] = given;
    return status.st_ino == file.st_ino && status.st_dev == file.st_dev;
  });
}

bool TRunFiles::KeepsItsMode(const struct stat& file) const {
  return IsGiven(file) || std::ranges::any_of(StandardStreams, [&](const TDescriptor& stream) {
           const struct stat status = StatusOf(stream);
           return status.st_ino == file.st_ino && status.st_dev == file.st_dev;
         });
}

void TRunFiles::CopyStreamsOut() const {
  Export(StandardStreams[STDOUT_FILENO], Request.StdOutFile);
  Export(StandardStreams[STDERR_FILENO], Request.StdErrFile);
}

void TRunFiles::CopyNotesOut() const {
  if (const TDescriptor notes = OpenRegular(AT_FDCWD, Request.NotesFile)) Export(notes, Request.NotesFile);
}

std::vector<std::string> TRunFiles::CopyFilesOut() const {
  std::vector<std::string> added;
  // Holes and hard links cost the run nothing, but would fill the server's disk.
  uint64_t room = Request.Limits.OutputBytes;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename();
    const TDescriptor file = OpenRegular(AT_FDCWD, name);
    if (!file) continue;
    const uint64_t size = StatusOf(file).st_size;
    if (size > room) continue;
    room -= size;
    Export(file, name);
    if (std::ranges::find(Request.Files, name) == Request.Files.end()) added.push_back(name);
  }
  std::ranges::sort(added);
  return added;
}

void TRunFiles::Export(const TDescriptor& file, const std::string& name) const {
  if (!IsBareName(name)) return;
  Advised("make the work area writable and leave room on its disk",
          [&] { Copy(file, CreateAnew(ServerDirectory.Get(), name, ServerFileMode), name); });
}

}  // namespace velmarion
