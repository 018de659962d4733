// Style sheets, scripts and pictures: templates with the name under which they are served, and the lists that own them.
// A list is filled at start-up; afterwards any thread may search it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/web/resources/unTemplate.h"

namespace velmarion {

struct TResource : TTemplate {
  std::string Name;
};

// Names are compared ignoring the case of A to Z.
class TResourceList {
 public:
  // Of two resources with one name, the first stays.
  void Add(TResource resource);
  // Null when there is none. Valid until the list changes.
  const TResource* FindByName(std::string_view name) const;
  // The one named by the longest ending of a URL's path: "/images/18/flags/ru.gif" is "flags/ru.gif", else "ru.gif".
  const TResource* FindByPath(std::string_view path) const;

 private:
  std::vector<TResource>::const_iterator PlaceOf(std::string_view name) const;

  std::vector<TResource> Items;  // sorted by name
};

using TStyle = TResource;
using TScript = TResource;
using TImage = TResource;
using TStyleList = TResourceList;
using TScriptList = TResourceList;
using TImageList = TResourceList;

}  // namespace velmarion
