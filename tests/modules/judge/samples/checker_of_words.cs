using System;
using System.IO;

// Compares the words of output.txt with those of pattern.txt, and answers through its exit code.
class Checker {
  static string[] Words(string file) {
    return File.ReadAllText(file).Split((char[])null, StringSplitOptions.RemoveEmptyEntries);
  }

  static int Main() {
    string[] given = Words("output.txt"), expected = Words("pattern.txt");
    for (int i = 0; i < expected.Length; ++i) {
      if (i == given.Length || given[i] != expected[i]) return 0xAB;
    }
    return given.Length > expected.Length ? 0xAA : 0xAC;
  }
}
