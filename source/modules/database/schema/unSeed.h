#pragma once

#include "modules/core/unConfiguration.h"
#include "modules/core/unStatus.h"

namespace velmarion {

class TEngine;

// Fills a database that has only its schema with what a new installation starts with.
TStatus SeedDatabase(TEngine& engine, const TConfiguration& configuration);

}  // namespace velmarion
