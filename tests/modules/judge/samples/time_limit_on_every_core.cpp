// Asks for every processor, spins on them in four processes of fourteen threads each for 300 ms, while the first thread
// of each only waits, and then gives the right answer. On one processor that is 300 ms of time in all, beyond the limit
// of 100 ms but within the run's 400; on more, it would be several times as much.
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <thread>
#include <vector>

int main() {
  long long a = 0, b = 0;
  std::cin >> a >> b;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  cpu_set_t processors;
  CPU_ZERO(&processors);
  for (int processor = 0; processor < CPU_SETSIZE; ++processor) CPU_SET(processor, &processors);
  sched_setaffinity(0, sizeof processors, &processors);
  bool first = true;
  for (int process = 1; process < 4 && first; ++process) first = fork() != 0;
  std::vector<std::thread> threads;
  for (int count = 0; count < 14; ++count) {
    threads.emplace_back([end] {
      while (std::chrono::steady_clock::now() < end) {
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  if (!first) return 0;
  while (wait(nullptr) > 0) {
  }
  std::cout << a + b << '\n';
}
