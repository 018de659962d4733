// Fills Configuration, Compilers and the counts in Syntaxes. For start-up, before any other thread runs.
#pragma once

#include <string>
#include <string_view>

#include "modules/core/unSyntax.h"

namespace velmarion {

constexpr std::string_view ConfigurationFileName = "velmarioncfg.xml";

// `rootDirectory` ends in "/".
void SetDefaultConfiguration(const std::string& rootDirectory);
// A missing file leaves the defaults, and so does whatever in it is not understood. Throws when it cannot be read.
void ReadConfigurationFile();
// Of two entries with one id the first stays, so the file's entries replace or deny the detected ones.
void AddCompiler(TCompiler compiler);
void CountEnabledCompilers();

}  // namespace velmarion
