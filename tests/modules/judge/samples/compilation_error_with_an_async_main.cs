using System;
using System.Threading.Tasks;

// The compiler of the site takes no asynchronous Main, and with it alone this is no program.
class Solver {
  static async Task Main() {
    string a = await Task.Run(() => Console.ReadLine());
    string b = await Task.Run(() => Console.ReadLine());
    Console.WriteLine(long.Parse(a) + long.Parse(b));
  }
}
