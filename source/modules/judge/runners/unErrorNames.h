// The names under which reports tell why a program did not start, or what it died of.
#pragma once

#include <string>
#include <string_view>

#include "modules/core/unSyntax.h"
#include "platform/confinement/unRunMessages.h"

namespace velmarion {

std::string_view LastErrorName(TStartError error);

// The fault's name; for one without a name, `code` in decimal and in hexadecimal.
std::string ExceptionCodeName(TFault fault, unsigned code);

// The name of the uncaught exception that a run-time tells of by its exit code.
std::string ExitCodeName(TSyntaxNumber syntax, unsigned exitCode);

}  // namespace velmarion
