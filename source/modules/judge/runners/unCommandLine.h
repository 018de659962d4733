#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmarion {

// The words of a command line. Blanks and tabs separate them except between double quotes, which may open and close
// anywhere in a word and are dropped. No other character means anything.
std::vector<std::string> SplitCommandLine(std::string_view line);

}  // namespace velmarion
