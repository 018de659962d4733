using System;
using System.IO;
using System.Reflection;

// Programs find their data beside their own assembly, as they would on a pupil's machine.
class Solver {
  static void Main() {
    string here = Path.GetDirectoryName(Assembly.GetExecutingAssembly().Location);
    string[] numbers = File.ReadAllText(Path.Combine(here, "input.txt")).Split();
    Console.WriteLine(long.Parse(numbers[0]) + long.Parse(numbers[1]));
  }
}
