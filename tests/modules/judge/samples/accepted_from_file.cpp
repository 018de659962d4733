/*
 * Reads two numbers from input.txt by reopening stdin on it, and prints their sum.
 */
#include <cstdio>

int main() {
  long long a = 0, b = 0;
  std::freopen("input.txt", "r", stdin);
  std::scanf("%lld %lld", &a, &b);
  std::printf("%lld\n", a + b);
}
