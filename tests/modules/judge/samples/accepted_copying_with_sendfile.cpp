// Keeps a copy of its input and hands over its answer by sendfile, both times through output.txt.
#include <sys/sendfile.h>
#include <unistd.h>

#include <cstdio>

// Repeats sendfile, which may copy less than it was asked to. Zero means that the source ended
// early and counts as failure, or the loop would never finish.
static bool CopyAll(int to, int from, off_t* offset, off_t size) {
  for (off_t done = 0; done < size;) {
    const ssize_t copied = sendfile(to, from, offset, size - done);
    if (copied <= 0) return false;
    done += copied;
  }
  return true;
}

int main() {
  std::FILE* file = std::fopen("output.txt", "w+");
  const off_t size = lseek(STDIN_FILENO, 0, SEEK_END);
  // With a null offset sendfile reads from the current position, which the line above moved to the
  // end.
  lseek(STDIN_FILENO, 0, SEEK_SET);
  long long a = 0, b = 0;
  if (file == nullptr || !CopyAll(fileno(file), STDIN_FILENO, nullptr, size)) return 1;
  std::rewind(file);
  if (std::fscanf(file, "%lld %lld", &a, &b) != 2) return 1;

  std::rewind(file);
  ftruncate(fileno(file), 0);
  std::fprintf(file, "%lld\n", a + b);
  // sendfile reads the descriptor and would miss what is still in the stdio buffer.
  std::fflush(file);
  off_t offset = 0;
  CopyAll(STDOUT_FILENO, fileno(file), &offset, std::ftell(file));
}
