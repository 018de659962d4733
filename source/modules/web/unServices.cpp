/*
 * Defines both start-up globals as unset: false and an empty pointer.
 */
#include "modules/web/unServices.h"

namespace velmarion {

bool ConfigProcessed = false;
std::unique_ptr<TEngine> Engine;

}  // namespace velmarion
