/*
 * Prints the sum of two integers that it reads from input.txt through stdin.
 */
#include <cstdio>

int main() {
  std::freopen("input.txt", "r", stdin);

  long long a, b;
  std::scanf("%lld %lld", &a, &b);
  std::printf("%lld\n", a + b);
  return 0;
}
