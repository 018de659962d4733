// Сумма двух чисел: ответ печатается со словом «Сумма», как требует условие.
#include <iostream>

int main() {
  const char* prompt = "Введите два числа";  // подсказка не печатается
  (void)prompt;
  long long a, b;
  std::cin >> a >> b;
  std::cout << "Сумма: " << a + b << '\n';
}
