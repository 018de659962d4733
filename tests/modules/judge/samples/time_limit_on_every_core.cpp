// Asks for every processor, and spins on them in four processes of fourteen threads each, while the first thread of
// each only waits.
#include <sched.h>
#include <unistd.h>

#include <thread>
#include <vector>

int main() {
  cpu_set_t processors;
  CPU_ZERO(&processors);
  for (int processor = 0; processor < CPU_SETSIZE; ++processor) CPU_SET(processor, &processors);
  sched_setaffinity(0, sizeof processors, &processors);
  for (int process = 1; process < 4 && fork() == 0; ++process) {
  }
  std::vector<std::thread> threads;
  for (int count = 0; count < 14; ++count) {
    threads.emplace_back([] {
      for (volatile unsigned turn = 0;; turn = turn + 1) {
      }
    });
  }
  threads.front().join();
}
