using System;

// Either Main alone would be right; with two the compiler cannot tell which to start.
class Sum {
  static void Main() {
    long a = long.Parse(Console.ReadLine()), b = long.Parse(Console.ReadLine());
    Console.WriteLine(a + b);
  }
}

class Difference {
  static void Main() {
    long a = long.Parse(Console.ReadLine()), b = long.Parse(Console.ReadLine());
    Console.WriteLine(a - b);
  }
}
