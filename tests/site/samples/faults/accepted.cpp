/*
 * Reads two integers and prints their sum, or nothing if either is missing.
 */
#include <cstdio>

int main() {
  long long a, b;
  if (std::scanf("%lld %lld", &a, &b) == 2) std::printf("%lld\n", a + b);
}
