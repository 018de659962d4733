/*
 * Prints 100000 lines of 13 bytes, about 1.3 MB, and reads no input.
 */
#include <cstdio>

int main() {
  for (int line = 0; line < 100000; ++line) std::puts("a long story");
}
