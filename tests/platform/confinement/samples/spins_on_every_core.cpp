// Spins for ever in as many processes as its first argument says, each with as many threads as its second.
#include <pthread.h>
#include <stdlib.h>
#include <unistd.h>

static void* Spin(void*) {
  for (volatile unsigned turn = 0;; turn = turn + 1) {
  }
  return 0;
}

int main(int, char** arguments) {
  for (int process = 1; process < atoi(arguments[1]) && fork() == 0; ++process) {
  }
  for (int thread = 1; thread < atoi(arguments[2]); ++thread) {
    pthread_t id;
    pthread_create(&id, 0, Spin, 0);
  }
  Spin(0);
}
