using System;

// Первая строка говорит, что найти: «сумма» или «разность» двух чисел; имена тоже русские.
class Решение {
  static long Посчитать(string задача, long первое, long второе) {
    return задача == "сумма" ? первое + второе : первое - второе;
  }

  static void Main() {
    string задача = Console.ReadLine().Trim();
    long первое = long.Parse(Console.ReadLine()), второе = long.Parse(Console.ReadLine());
    string итог = задача == "сумма" ? "Сумма: " : "Разность: ";
    Console.WriteLine(итог + Посчитать(задача, первое, второе));
  }
}
