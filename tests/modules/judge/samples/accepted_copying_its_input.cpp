// Works on a copy of its input, which takes the mode of the original, and makes the copy its own to note the sum in.
#include <filesystem>
#include <fstream>
#include <iostream>

int main() {
  namespace fs = std::filesystem;
  fs::copy_file("input.txt", "numbers.txt");
  long long a = 0, b = 0;
  std::ifstream("numbers.txt") >> a >> b;
  fs::permissions("numbers.txt", fs::perms::owner_write, fs::perm_options::add);
  std::ofstream("numbers.txt", std::ios::app) << '\n' << a + b << '\n';
  std::ifstream sums("numbers.txt");
  long long sum = 0;
  sums >> a >> b >> sum;
  std::cout << sum << '\n';
}
