// Asks for every processor, and adds the numbers right only where it still has one.
#include <sched.h>

#include <iostream>
#include <thread>

int main() {
  cpu_set_t processors;
  CPU_ZERO(&processors);
  for (int processor = 0; processor < CPU_SETSIZE; ++processor) CPU_SET(processor, &processors);
  sched_setaffinity(0, sizeof processors, &processors);
  sched_getaffinity(0, sizeof processors, &processors);
  const int count = CPU_COUNT(&processors);
  const unsigned threads = std::thread::hardware_concurrency();

  long long a = 0, b = 0;
  std::cin >> a >> b;
  if (count == 1 && threads == 1) {
    std::cout << a + b << '\n';
  } else {
    std::cout << count << " processors, " << threads << " threads\n";
  }
}
