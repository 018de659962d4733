/*
 * Checks how SplitCommandLine cuts a line into words.
 */
#include <gtest/gtest.h>

#include "modules/judge/runners/unCommandLine.h"

namespace velmarion {
namespace {

TEST(CommandLine, IsSplitByBlanksAndDoubleQuotesAlone) {
  // Quotes join what they touch, a pair of them alone makes an empty word, and an unclosed one
  // runs to the end.
  const struct {
    std::string_view line;
    std::vector<std::string> words;
  } cases[] = {
      {" \t", {}},
      {R"("/opt/my tools/cc"  -I"a b"/c "")", {"/opt/my tools/cc", "-Ia b/c", ""}},
      {R"(a;b $c 'd e' \"f g)", {"a;b", "$c", "'d", "e'", "\\f g"}},
  };
  for (const auto& [line, words] : cases) EXPECT_EQ(SplitCommandLine(line), words) << line;
}

}  // namespace
}  // namespace velmarion
