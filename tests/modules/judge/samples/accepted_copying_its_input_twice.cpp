// Copies its input, adds to the copy, and copies the input over it again, as one does with a file of one's own.
#include <filesystem>
#include <fstream>
#include <iostream>

int main() {
  namespace fs = std::filesystem;
  fs::copy_file("input.txt", "numbers.txt");
  std::ofstream("numbers.txt", std::ios::app) << "\n1000\n";
  fs::copy_file("input.txt", "numbers.txt", fs::copy_options::overwrite_existing);
  long long a = 0, b = 0;
  std::ifstream("numbers.txt") >> a >> b;
  std::cout << a + b << '\n';
}
