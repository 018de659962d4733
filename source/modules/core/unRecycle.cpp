/*
 * Keeps an arena's objects in the order they were added and destroys them from the back.
 */
#include "modules/core/unRecycle.h"

namespace velmarion {

TRecycleObject& TRecycle::Add(std::unique_ptr<TRecycleObject> object) {
  return *Registry.emplace_back(std::move(object));
}

// Popping one by one fixes that order; a vector's clear() promises none.
void TRecycle::FreeAll() {
  while (!Registry.empty()) Registry.pop_back();
}

}  // namespace velmarion
