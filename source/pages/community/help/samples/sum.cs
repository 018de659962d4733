using System;

class solver {
  static void Main() {
    long a = long.Parse(Console.ReadLine().Split(' ')[0]);
    long b = long.Parse(Console.ReadLine().Split(' ')[0]);
    Console.WriteLine(a + b);
    Console.ReadLine();
  }
}
