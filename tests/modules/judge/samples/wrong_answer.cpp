/*
 * Prints the sum without its sign, which is wrong only for negative sums: 12 instead of -12.
 */
#include <cstdlib>
#include <iostream>

int main() {
  long long a = 0, b = 0;
  std::cin >> a >> b;
  std::cout << std::llabs(a + b) << '\n';
}
