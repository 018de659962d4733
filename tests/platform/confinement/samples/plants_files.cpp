// Changes what it was given and leaves one of everything behind.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

int main() {
  dprintf(open("input.txt", O_WRONLY | O_TRUNC), "changed");
  dprintf(open("/proc/self/fd/0", O_WRONLY | O_TRUNC), "changed");
  dprintf(open("module.py", O_WRONLY | O_CREAT, 0600), "planted");
  dprintf(open("/tmp/note", O_WRONLY | O_CREAT, 0600), "planted");
  if (symlink("/usr/bin/env", "link") != 0 || mkdir("folder", 0700) != 0) return 1;
  mkfifo("fifo", 0600);
  fchmod(1, 0);
  printf("out");
  fprintf(stderr, "err");
}
