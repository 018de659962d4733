// Первая строка говорит, что найти: «сумма» или «разность» двух чисел.
#include <iostream>
#include <string>

int main() {
  std::string task;
  long long a, b;
  std::cin >> task >> a >> b;
  if (task == "сумма") {
    std::cout << "Сумма: " << a + b << '\n';
  } else {
    std::cout << "Разность: " << a - b << '\n';
  }
}
