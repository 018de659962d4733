using System;

// Сумма двух чисел: ответ печатается со словом «Сумма», как требует условие.
class Solver {
  static void Main() {
    string prompt = "Введите два числа"; // подсказка не печатается
    long a = long.Parse(Console.ReadLine()), b = long.Parse(Console.ReadLine());
    Console.WriteLine("Сумма: " + (a + b));
  }
}
