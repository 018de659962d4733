// The schema as its SQL files give it. Any thread may call these.
#pragma once

#include <string_view>
#include <vector>

#include "modules/database/unSql.h"

namespace velmarion {

// The statements of a script, in which "^" ends each.
std::vector<TSql> SplitScript(std::string_view script);

// What makes an empty database one of the current version, in an order in which nothing is used before it exists.
std::vector<TSql> CurrentSchema();

// Of those, the statements that make or replace the procedures, each after those that it calls.
std::vector<TSql> CurrentProcedures();

// The statement that makes the table, index, sequence or procedure of that name. Throws std::logic_error without one.
const TSql& CurrentDefinition(std::string_view name);

// As SplitScript, with each statement "current NAME" replaced by the current definition of NAME. Upgrades say so for
// what already has its final form; whoever changes such a definition writes its old form out there.
std::vector<TSql> ExpandScript(std::string_view script);

}  // namespace velmarion
