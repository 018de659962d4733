// Fills pipes or pairs of sockets, as its first argument says, in as many processes as its second, each with as many
// as it can get, and keeps them until the run ends. Each process prints how many bytes it holds there.
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

static const size_t Megabyte = 1 << 20;
static char Block[Megabyte];

// Returns what it took; leaves open only the end that holds it, or both when each holds what the other sent.
static long Fill(const char* way) {
  int ends[2];
  if (strcmp(way, "pipes") == 0) {
    if (pipe2(ends, O_NONBLOCK) != 0) return -1;
    fcntl(ends[1], F_SETPIPE_SZ, Megabyte);
    const long taken = write(ends[1], Block, Megabyte);
    close(ends[1]);
    return taken > 0 ? taken : 0;
  }
  if (socketpair(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK, 0, ends) != 0) return -1;
  long taken = 0;
  for (const int end : ends) {
    for (long sent; (sent = send(end, Block, 200000, 0)) > 0;) taken += sent;
  }
  return taken;
}

int main(int, char** arguments) {
  for (int process = 1; process < atoi(arguments[2]) && fork() == 0; ++process) {
  }
  long held = 0;
  for (long taken; (taken = Fill(arguments[1])) >= 0;) held += taken;
  printf("%ld\n", held);
  fflush(stdout);
  usleep(300000);
}
