// The directory in which one submission or checker is judged. Only the judging thread uses it, and programs get copies
// of its files, never the directory. What cannot be written throws std::system_error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmarion {

constexpr const char* InputFile = "input.txt";
constexpr const char* OutputFile = "output.txt";
constexpr const char* PatternFile = "pattern.txt";
constexpr const char* ErrorFile = "error.txt";

struct TStandardFiles {
  const char* In;
  const char* Out;
  const char* Err;
};

constexpr TStandardFiles CompilerFiles = {"compiler_stdin.txt", "compiler_stdout.txt", "compiler_stderr.txt"};
constexpr TStandardFiles LinkerFiles = {"linker_stdin.txt", "linker_stdout.txt", "linker_stderr.txt"};
constexpr TStandardFiles SolverFiles = {"input_stdin.txt", "output_stdout.txt", "error_stderr.txt"};
constexpr TStandardFiles CheckerFiles = {"checker_stdin.txt", "checker_stdout.txt", "checker_stderr.txt"};

std::string WorkFilePath(std::string_view name);

// Nothing when files can be written there, else one line: why not, and what to change.
std::optional<std::string> FindWorkAreaFailure();

void ClearWorkArea();
// Removes what the test before has left.
void ClearTestFiles();

void SaveWorkFile(std::string_view name, std::string_view bytes);
// Tests are stored with CR LF, and programs here expect LF.
void SaveTestFile(std::string_view name, std::string_view text);
// A source that is missing copies as an empty file.
void CopyWorkFile(std::string_view source, std::string_view target);

}  // namespace velmarion
