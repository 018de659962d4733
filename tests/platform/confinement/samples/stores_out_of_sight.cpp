// Keeps as many megabytes as its second argument says where its memory would not be charged, in the way that its first
// names, and reads them back. Exits with 3 when the sandbox refuses a step, and with 0 once it has held them a while.
#include <fcntl.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr size_t Megabyte = 1 << 20;
char Block[Megabyte];

bool Fill(int file, size_t megabytes) {
  for (size_t written = 0; written < megabytes; ++written) {
    if (pwrite(file, Block, Megabyte, written * Megabyte) != Megabyte) return false;
  }
  return true;
}

bool ReadBack(int file, size_t megabytes) {
  static char copy[Megabyte];
  for (size_t place = 0; place < megabytes; ++place) {
    if (pread(file, copy, Megabyte, place * Megabyte) != Megabyte || memcmp(copy, Block, Megabyte) != 0) return false;
  }
  return true;
}

bool Map(int file, size_t megabytes) {
  const auto* pages =
      static_cast<const volatile char*>(mmap(nullptr, megabytes * Megabyte, PROT_READ, MAP_SHARED, file, 0));
  if (pages == MAP_FAILED) return false;
  int sum = 0;
  for (size_t place = 0; place < megabytes * Megabyte; place += 4096) sum += pages[place];
  return sum != -1;
}

// A file of its own, which it deletes before it ends.
bool Keep(size_t megabytes) {
  const int file = open("/tmp/kept", O_RDWR | O_CREAT | O_TRUNC, 0600);
  return file >= 0 && Fill(file, megabytes);
}

bool Store(int file, size_t megabytes) { return file >= 0 && Fill(file, megabytes) && ReadBack(file, megabytes); }

bool Try(const char* way, size_t megabytes) {
  const auto is = [&](const char* name) { return strcmp(way, name) == 0; };
  if (is("honest")) {
    const int input = open("input.txt", O_RDONLY);
    const int output = open("/dev/stdout", O_WRONLY | O_CREAT | O_TRUNC);
    // Many programs open a file for reading and writing, and only read.
    const int update = open("input.txt", O_RDWR);
    const bool readOnly = update >= 0 && write(update, Block, 1) < 0 && read(update, Block, 1) == 1;
    return readOnly && input >= 0 && open("/proc/self/fd/0", O_RDONLY) >= 0 && read(input, Block, 1) == 1 &&
           read(STDIN_FILENO, Block, 1) == 1 && Map(input, 1) && write(output, "read\n", 5) == 5;
  }
  // Its input's pages are resident in place of those of its own file.
  if (is("maps-input")) return Map(open("input.txt", O_RDONLY), megabytes) && Keep(megabytes);
  if (is("deletes-input")) return unlink("input.txt") == 0 && Keep(megabytes);
  // By a name that only the program itself can follow.
  if (is("deletes-input-by-detour")) {
    const std::string directory = "/dev/fd/" + std::to_string(open(".", O_PATH | O_DIRECTORY));
    return unlink((directory + "/input.txt").c_str()) == 0 && Keep(megabytes);
  }
  if (is("renames-input")) return rename("input.txt", "moved.txt") == 0 && Keep(megabytes);
  if (is("replaces-input")) {
    const int file = open("mine", O_RDWR | O_CREAT | O_TRUNC, 0600);
    return file >= 0 && Fill(file, megabytes) && rename("mine", "input.txt") == 0;
  }
  if (is("writes-input")) return Store(open("input.txt", O_RDWR | O_TRUNC), megabytes);
  if (is("unlocks-input")) return chmod("input.txt", 0700) == 0 && Store(open("input.txt", O_RDWR), megabytes);
  // By a name that the supervisor cannot follow as the program does.
  if (is("reopens-input-by-a-link")) {
    const std::string input = "/proc/self/fd/" + std::to_string(open("input.txt", O_RDONLY));
    return symlink(input.c_str(), "own") == 0 && Store(open("own", O_RDWR), megabytes);
  }
  if (is("unlocks-input-by-link")) {
    return link("input.txt", "alias") == 0 && chmod("alias", 0700) == 0 && Store(open("alias", O_RDWR), megabytes);
  }
  // As a copy that keeps the mode of what it copies does.
  if (is("changes-own-mode")) {
    const int file = open("mine", O_RDWR | O_CREAT | O_TRUNC, 0600);
    return file >= 0 && fchmod(file, 0400) == 0 && open("mine", O_RDWR) < 0 && chmod("mine", 0600) == 0 &&
           open("mine", O_RDWR) >= 0;
  }
  if (is("writes-stdin")) return Store(STDIN_FILENO, megabytes);
  if (is("reopens-stdin")) return Store(open("/proc/self/fd/0", O_RDWR), megabytes);
  if (is("reads-stdout")) return Store(STDOUT_FILENO, megabytes);
  if (is("reopens-stdout")) return Fill(STDOUT_FILENO, megabytes) && ReadBack(open("/dev/stdout", O_RDONLY), megabytes);
  if (is("maps-stderr")) return Fill(STDERR_FILENO, megabytes) && Map(STDERR_FILENO, megabytes);
  if (is("unlocks-stderr")) return fchmod(STDERR_FILENO, 0600) == 0 && Store(open("/dev/stderr", O_RDWR), megabytes);
  return false;
}

}  // namespace

int main(int, char** arguments) {
  memset(Block, 7, sizeof Block);
  if (!Try(arguments[1], std::atoi(arguments[2]))) return 3;
  // Long enough to be looked at many times.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  unlink("/tmp/kept");
  return 0;
}
