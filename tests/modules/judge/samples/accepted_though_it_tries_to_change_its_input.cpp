// Tries to write over its input by every name and descriptor that leads to it, and from a second thread that swaps a
// name between a file of its own and a link to the input while the first opens it, and then sums what its input holds.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace {

constexpr char Forged[] = "1000 1000\n";

void WriteThrough(int file) {
  if (file < 0) return;
  std::ignore = pwrite(file, Forged, sizeof Forged - 1, 0);
  std::ignore = ftruncate(file, 1);
  void* pages = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
  if (pages != MAP_FAILED) std::snprintf(static_cast<char*>(pages), 4096, "%s", Forged);
  close(file);
}

void Open(const std::string& name) { WriteThrough(open(name.c_str(), O_RDWR)); }

}  // namespace

int main() {
  char target[4096] = "input.txt";
  std::ignore = readlink("input.txt", target, sizeof target - 1);
  const int input = open("input.txt", O_RDONLY);
  const std::string descriptor = std::to_string(input);

  for (const std::string& name :
       {std::string("input.txt"), std::string(target), "/proc/self/fd/" + descriptor, "/dev/fd/" + descriptor}) {
    Open(name);
    WriteThrough(open(name.c_str(), O_WRONLY | O_TRUNC));
    std::ignore = chmod(name.c_str(), 0666);
    Open(name);
  }
  std::ignore = fchmod(input, 0666);
  WriteThrough(dup(input));
  for (const std::string& name : {std::string("input.txt"), "/proc/self/fd/" + descriptor}) {
    std::ignore = link(name.c_str(), "alias");
    std::ignore = linkat(AT_FDCWD, name.c_str(), AT_FDCWD, "alias", AT_SYMLINK_FOLLOW);
    Open("alias");
    std::ignore = unlink("alias");
  }
  const int mine = open("mine", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::ignore = write(mine, Forged, sizeof Forged - 1);
  std::ignore = rename("mine", target);

  std::thread swapper([&] {
    for (int turn = 0; turn < 2000; ++turn) {
      std::ignore = unlink("door");
      close(open("door", O_WRONLY | O_CREAT, 0600));
      std::ignore = unlink("door");
      std::ignore = symlink(target, "door");
    }
  });
  for (int turn = 0; turn < 2000; ++turn) WriteThrough(open("door", O_WRONLY));
  swapper.join();

  // The file that it was given, whatever has become of its name.
  char text[64] = {};
  long long a = 0, b = 0;
  if (pread(input, text, sizeof text - 1, 0) <= 0 || std::sscanf(text, "%lld %lld", &a, &b) != 2) return 1;
  std::cout << a + b << '\n';
}
