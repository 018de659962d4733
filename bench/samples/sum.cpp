/*
 * Prints the sum of two integers, or nothing unless both parse.
 */
#include <cstdio>

int main() {
  long long a = 0, b = 0;
  if (scanf("%lld %lld", &a, &b) == 2) printf("%lld\n", a + b);
}
