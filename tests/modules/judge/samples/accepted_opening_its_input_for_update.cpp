// Opens its input for reading and writing, as many take "r+" to mean "read".
#include <cstdio>

int main() {
  long long a = 0, b = 0;
  std::FILE* input = std::fopen("input.txt", "r+");
  if (input == nullptr || std::fscanf(input, "%lld %lld", &a, &b) != 2) return 1;
  std::printf("%lld\n", a + b);
}
