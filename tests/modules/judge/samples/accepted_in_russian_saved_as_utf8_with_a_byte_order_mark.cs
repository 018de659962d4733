using System;

// Сохранено редактором в UTF-8 с меткой порядка байтов.
// Первая строка говорит, что найти: «сумма» или «разность» двух чисел.
class Solver {
  static void Main() {
    string task = Console.ReadLine().Trim();
    long a = long.Parse(Console.ReadLine()), b = long.Parse(Console.ReadLine());
    if (task == "сумма") {
      Console.WriteLine("Сумма: " + (a + b));
    } else {
      Console.WriteLine("Разность: " + (a - b));
    }
  }
}
