// Uses too much of something, in the way that its argument names, and never ends by itself.
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <unistd.h>

static const size_t Megabyte = 1 << 20;
static char Block[Megabyte];

static void Take(size_t megabytes) {
  while (megabytes-- > 0) memset(malloc(Megabyte), 1, Megabyte);
}

static void* Grow(void*) {
  Take(1024);
  for (;;) pause();
}

int main(int, char** arguments) {
  const auto is = [&](const char* way) { return strcmp(arguments[1], way) == 0; };
  signal(SIGXFSZ, SIG_IGN);
  if (is("heap")) Grow(0);
  if (is("one-block")) printf("%p", malloc(100000 * Megabyte));
  if (is("last-thread")) {
    pthread_t thread;
    pthread_create(&thread, 0, Grow, 0);
    pthread_exit(0);
  }
  if (is("processes")) {
    for (int doubling = 0; doubling < 3; ++doubling) fork();
    Take(16);
  }
  for (size_t place = 1; is("page-tables") && place < 20000; ++place) {
    void* page = mmap((void*)(place << 30), 1, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    Block[0] = *(volatile char*)page;
  }
  while (is("output")) write(1, Block, Megabyte);
  if (is("copies")) {
    const int file = open("/tmp/block", O_RDWR | O_CREAT, 0600);
    write(file, Block, Megabyte);
    for (off_t offset = 0;; offset = 0) sendfile(1, file, &offset, Megabyte);
  }
  while (is("files")) {
    char name[] = "/tmp/XXXXXX";
    const int file = mkstemp(name);
    write(file, Block, Megabyte);
    close(file);
  }
  if (is("stopped")) raise(SIGSTOP);
  while (is("traced-calls")) kill(getpid(), 0);
  for (;;) pause();
}
