using System;
using System.IO;
using System.Text;

// Читает задание из input.txt, который, как все тексты сайта, записан в windows-1251.
class Solver {
  static void Main() {
    string[] lines = File.ReadAllLines("input.txt", Encoding.GetEncoding(1251));
    long a = long.Parse(lines[1]), b = long.Parse(lines[2]);
    Console.WriteLine(lines[0].Trim() == "сумма" ? "Сумма: " + (a + b) : "Разность: " + (a - b));
  }
}
