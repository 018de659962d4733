/*
 * Reads two integers, prints their sum, then waits for one more non-blank character before it
 * ends.
 */
#include <iostream>

int main() {
  long long a, b;
  std::cin >> a >> b;
  std::cout << a + b << std::endl;

  char pause;
  std::cin >> pause;
  return 0;
}
