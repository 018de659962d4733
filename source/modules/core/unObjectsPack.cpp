/*
 * Throws for a pack's bad index outside the template, which keeps formatting out of the header.
 */
#include "modules/core/unObjectsPack.h"

#include <fmt/core.h>

#include <stdexcept>

namespace velmarion {

void ThrowListIndexError(int index) { throw std::out_of_range(fmt::format("List index out of bounds ({})", index)); }

}  // namespace velmarion
