using System;

class Solver {
  static void Main() {
    var input = new System.IO.StreamReader("input.txt");
    long a = long.Parse(input.ReadLine()), b = long.Parse(input.ReadLine());
    Console.WriteLine(a + b);
  }
}
