using System;

// Свои классы Type и Encoding, и ещё один Main, который не может быть входом программы.
class Type {
  public static string Of(long value) { return value < 0 ? "Разность: " : "Сумма: "; }
}

class Encoding {}

namespace Solution {
  class Solver {
    static void Main(int unused) {}

    static int Main(string[] arguments) {
      string task = Console.ReadLine().Trim();
      long a = long.Parse(Console.ReadLine()), b = long.Parse(Console.ReadLine());
      long answer = task == "сумма" ? a + b : a - b;
      Console.WriteLine((task == "сумма" ? "Сумма: " : "Разность: ") + answer);
      return 0;
    }
  }
}
