using System;
using System.IO;

class Solver {
  static void Main() {
    // Without a FileAccess, a FileStream asks to read and write.
    using (var input = new StreamReader(new FileStream("input.txt", FileMode.Open))) {
      long a = long.Parse(input.ReadLine()), b = long.Parse(input.ReadLine());
      Console.WriteLine(a + b);
    }
  }
}
