#include "modules/judge/runners/unCommandLine.h"

#include <utility>

namespace velmarion {

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  bool inWord = false;
  bool quoted = false;
  for (const char character : line) {
    if (!quoted && (character == ' ' || character == '\t')) {
      inWord = false;
      continue;
    }
    if (!std::exchange(inWord, true)) words.emplace_back();
    if (character == '"') {
      quoted = !quoted;
    } else {
      words.back() += character;
    }
  }
  return words;
}

}  // namespace velmarion
