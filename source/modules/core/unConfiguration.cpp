/*
 * Defines the one configuration object that the whole program shares.
 */
#include "modules/core/unConfiguration.h"

namespace velmarion {

TConfiguration Configuration;

}  // namespace velmarion
