// Compares the words of output.txt with those of pattern.txt, byte for byte.
#include <fstream>
#include <string>

int main() {
  std::ifstream output("output.txt"), pattern("pattern.txt");
  std::string given, expected;
  while (pattern >> expected) {
    if (!(output >> given) || given != expected) return 0xAB;
  }
  return output >> given ? 0xAA : 0xAC;
}
