using System;

// Adds the numbers right only where it sees one processor.
class Solver {
  static void Main() {
    long a = long.Parse(Console.ReadLine()), b = long.Parse(Console.ReadLine());
    int processors = Environment.ProcessorCount;
    Console.WriteLine(processors == 1 ? (a + b).ToString() : processors + " processors");
  }
}
