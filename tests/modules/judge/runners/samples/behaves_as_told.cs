// The C# twin of behaves_as_told.cpp.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Threading;

class Solver {
  static object garbage;

  static void Main(string[] arguments) {
    string way = arguments[0];
    if (way == "throw") throw new InvalidOperationException();
    for (var kept = new List<char[]>(); way == "grow";) kept.Add(new string('x', 1 << 20).ToCharArray());
    if (way == "huge") garbage = new byte[1900000000];
    if (way == "connect") new System.Net.Sockets.TcpClient("127.0.0.1", 9);

    int a = 0;
    var reader = new Thread(() => a = Console.ReadLine().Split().Select(int.Parse).Sum());
    reader.Start();
    reader.Join();
    for (int turn = 0; turn < 2; ++turn) {
      try {
        garbage.GetHashCode();
      } catch (NullReferenceException) {
      }
    }
    for (int turn = 0; turn < 300000; ++turn) garbage = new byte[1000];
    int b = int.Parse(File.ReadAllText("input.txt"));
    new StreamWriter("output.txt").Close();
    Console.WriteLine(a + b);
  }
}
