// Adds the numbers right, but keeps 60 MB in a file of its own beside 55 MB of heap.
#include <stdio.h>

#include <vector>

int main() {
  static char block[1 << 20];
  FILE* kept = fopen("/tmp/kept", "w");
  for (int megabyte = 0; megabyte < 60; ++megabyte) fwrite(block, 1, sizeof block, kept);
  fclose(kept);
  std::vector<char> heap(55 << 20, 1);
  long long a, b;
  scanf("%lld %lld", &a, &b);
  printf("%lld\n", a + b + heap[12345] - 1);
}
