/*
 * Keeps resources in a vector sorted by name, so that adding and finding share the one binary
 * search in PlaceOf.
 */
#include "modules/web/resources/unResourceList.h"

#include <algorithm>

#include "platform/unCodePage.h"

namespace velmarion {

void TResourceList::Add(TResource resource) {
  if (FindByName(resource.Name)) return;
  const auto place = PlaceOf(resource.Name);
  Items.insert(place, std::move(resource));
}

const TResource* TResourceList::FindByName(std::string_view name) const {
  const auto place = PlaceOf(name);
  // PlaceOf gives the first name that is not less, which may be a different one or the end, hence
  // both checks.
  return place != Items.end() && SameText(place->Name, name) ? &*place : nullptr;
}

const TResource* TResourceList::FindByPath(std::string_view path) const {
  // Moving from the first slash onwards tries longer endings first; a path without a slash finds
  // nothing.
  for (size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', slash + 1)) {
    if (const TResource* found = FindByName(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<TResource>::const_iterator TResourceList::PlaceOf(std::string_view name) const {
  return std::ranges::partition_point(
      Items, [name](const TResource& item) { return std::is_lt(CompareText(item.Name, name)); });
}

}  // namespace velmarion
