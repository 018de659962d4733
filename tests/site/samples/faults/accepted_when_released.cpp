// Waits in the first test until it gets SIGUSR1, so that a fault can be made to happen in the middle of a run.
#include <unistd.h>

#include <csignal>
#include <cstdio>

volatile std::sig_atomic_t released = 0;

int main() {
  long long a, b;
  if (std::scanf("%lld %lld", &a, &b) != 2) return 1;
  if (a == 2) {
    std::signal(SIGUSR1, [](int) { released = 1; });
    while (!released) usleep(50000);
  }
  std::printf("%lld\n", a + b);
}
