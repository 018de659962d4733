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

}  // namespace velmarion
