using System;

class Solver {
  static void Main() {
    var input = Console.In;
    long a = long.Parse(input.ReadLine()), b = long.Parse(input.ReadLine());
    Console.WriteLine(a / (b - b));
  }
}
