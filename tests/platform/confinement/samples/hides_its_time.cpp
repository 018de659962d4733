// Spends 100 ms in a thread and 100 ms in a child that nobody waits for, then sleeps for 300 ms.
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static void* Spin(void*) {
  for (timespec used = {}; used.tv_nsec < 100000000;) clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return 0;
}

int main() {
  signal(SIGCHLD, SIG_IGN);
  if (fork() == 0) return Spin(0) != 0;
  pthread_t thread;
  pthread_create(&thread, 0, Spin, 0);
  pthread_join(thread, 0);
  wait(0);
  usleep(300000);
}
