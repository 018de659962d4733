#pragma once

#include <string>

#include "modules/core/unConfiguration.h"
#include "modules/core/unStatus.h"

namespace velmarion {

// The A+B problem of every new database; the help page links to it.
constexpr int FirstProblemId = 30;

// Whether "DatabaseFile" names a file that this process opens itself, and not a database on a server.
bool IsEmbeddedDatabase(const std::string& databaseFile);

// Makes the configured embedded database, with its first accounts and its first problem. The file appears whole or not
// at all, and one that is there already is left alone. Two processes must not call it at once.
TStatus CreateDatabase(const TConfiguration& configuration);

}  // namespace velmarion
