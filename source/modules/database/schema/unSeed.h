#pragma once

#include "modules/core/unConfiguration.h"
#include "modules/core/unStatus.h"
#include "modules/database/unSql.h"

namespace velmarion {

class TEngine;

// The rows that every database holds. An engine would take one without them for a half-finished upgrade.
std::vector<TSql> FixedRows();

// Adds the accounts and the problem that a new installation starts with.
TStatus SeedDatabase(TEngine& engine, const TConfiguration& configuration);

}  // namespace velmarion
