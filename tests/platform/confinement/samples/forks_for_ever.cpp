// Leaves behind as many sleeping daemons as it can get, and prints how many. Each holds a lock on the file named by
// its argument for as long as it lives.
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

int main(int, char** arguments) {
  if (flock(open(arguments[1], O_RDONLY), LOCK_EX) != 0) return 1;
  int count = 0;
  for (pid_t child; count < 1000 && (child = fork()) >= 0; ++count) {
    if (child != 0) continue;
    setsid();
    for (;;) pause();
  }
  printf("%d", count);
}
