// Changes the mode of a copy of its input through a descriptor's name and without following a link, as libraries do.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main() {
  namespace fs = std::filesystem;
  fs::copy_file("input.txt", "numbers.txt");
  fs::permissions("numbers.txt", fs::perms::owner_read | fs::perms::owner_write,
                  fs::perm_options::replace | fs::perm_options::nofollow);
  const int numbers = open("numbers.txt", O_RDONLY);
  for (const std::string name : {"/dev/fd/", "/proc/self/fd/"}) {
    if (chmod((name + std::to_string(numbers)).c_str(), 0644) != 0) return 1;
  }
  long long a = 0, b = 0;
  std::ifstream("numbers.txt") >> a >> b;
  std::cout << a + b << '\n';
}
