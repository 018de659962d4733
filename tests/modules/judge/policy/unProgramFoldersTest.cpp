/*
 * Checks that CanonicalFileName gives absolute names one spelling and leaves relative ones alone.
 */
#include <gtest/gtest.h>

#include "modules/judge/policy/unProgramFolders.h"

namespace velmarion {
namespace {

TEST(CanonicalFileName, GivesAnAbsoluteNameOneSpelling) {
  const struct {
    // The folder /lib becomes /usr/lib before the dots are resolved, so /lib/../tmp/x gives
    // /usr/tmp/x; /library is a different folder and stays.
    std::string_view name, canonical;
  } cases[] = {{"//tmp/./A//b/", "/tmp/A/b"},
               {"/tmp/../workarea/x", "/workarea/x"},
               {"/../..", "/"},
               {"/tmp/..x/...", "/tmp/..x/..."},
               {"/lib/x", "/usr/lib/x"},
               {"/lib/../tmp/x", "/usr/tmp/x"},
               {"/library/lib", "/library/lib"},
               {"./output.txt", "./output.txt"},
               {"", ""}};
  for (const auto& [name, canonical] : cases) EXPECT_EQ(CanonicalFileName(name), canonical) << name;
}

}  // namespace
}  // namespace velmarion
