// The constant data behind ApiPolicy: the native runner's tables, and what each other runner changes in them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "modules/judge/policy/unPolicy.h"

namespace velmarion {

struct TPolicyGroup {
  std::string_view ModuleName;
  TPolicyCode Code;
  // Separated by blanks. "Name*" is short for exactly three functions: Name, NameA and NameW.
  std::string_view FunctionNames;
};

using TPolicyTable = std::span<const TPolicyGroup>;

// Where two of the tables list the same function, the later one holds.
std::vector<TPolicyTable> GetPolicyTables(TRuntimeClass runtime, TPolicyMode mode);

// The group's functions, each spelled out.
std::vector<std::string> ListFunctions(const TPolicyGroup& group);

}  // namespace velmarion
