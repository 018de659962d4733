// Moves its input aside before it reads it, and tidies it away after.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

int main() {
  std::filesystem::rename("input.txt", "numbers.txt");
  long long a = 0, b = 0;
  std::ifstream("numbers.txt") >> a >> b;
  if (std::remove("numbers.txt") != 0) return 1;
  std::cout << a + b << '\n';
}
