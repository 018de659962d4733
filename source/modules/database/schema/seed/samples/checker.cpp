// Compares the one number in output.txt with the one in pattern.txt. The exit code is the verdict.
#include <fstream>
#include <string>

enum Verdict { BadInput = 0xA3, PresentationError = 0xAA, WrongAnswer = 0xAB, Accepted = 0xAC };

int main() {
  std::ifstream pattern("pattern.txt");
  std::ifstream output("output.txt");
  long long expected = 0;
  long long given = 0;
  std::string rest;

  if (!(pattern >> expected)) return BadInput;
  if (!(output >> given) || output >> rest) return PresentationError;
  return given == expected ? Accepted : WrongAnswer;
}
