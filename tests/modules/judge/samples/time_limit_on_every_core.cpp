#include <thread>
#include <vector>

int main() {
  std::vector<std::thread> threads;
  for (int count = 0; count < 60; ++count) {
    threads.emplace_back([] {
      for (volatile unsigned turn = 0;; turn = turn + 1) {
      }
    });
  }
  threads.front().join();
}
