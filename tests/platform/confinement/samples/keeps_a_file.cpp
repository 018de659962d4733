// Writes as many megabytes as its first argument says into the file that its second names. With a third argument it
// also maps the file, reads every page, and deletes it after a while in which the supervisor sees it kept and mapped.
#include <fcntl.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

int main(int count, char** arguments) {
  static char block[1 << 20];
  memset(block, 1, sizeof block);
  const size_t size = std::atoi(arguments[1]) * sizeof block;
  const int file = open(arguments[2], (count < 4 ? O_WRONLY : O_RDWR) | O_CREAT | O_TRUNC, 0600);
  for (size_t written = 0; written < size; written += sizeof block) {
    if (write(file, block, sizeof block) != sizeof block) return 1;
  }
  if (count < 4) return 0;
  const auto* pages = static_cast<const volatile char*>(mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0));
  int sum = 0;
  for (size_t place = 0; place < size; place += 4096) sum += pages[place];
  usleep(100'000);
  unlink(arguments[2]);
  return sum == 0;
}
