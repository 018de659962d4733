// The names in a package's archive, and what can be told from them alone. A list is a plain value.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "modules/core/unLanguage.h"
#include "modules/core/unXMLNode.h"

namespace velmarion {

struct TPackageEntry {
  std::string ListedName;  // as the archive has it, perhaps in UTF-8
  std::string Name;
  std::string LowerName;
};

// Every search ignores case, and takes the first match in dictionary order. The results live as long as the list.
class TPackageEntries {
 public:
  using TWords = std::initializer_list<std::string_view>;

  explicit TPackageEntries(const std::vector<std::string>& listedNames);

  // Both give null when there is none.
  const TPackageEntry* FindByName(std::string_view name) const;
  const TPackageEntry* FindByExtension(TWords extensions) const;
  // The entries that have a number in place of the mask's "*". Numbers run from 1 to the count of entries.
  std::map<int, const TPackageEntry*> FindByMask(std::string_view mask) const;

  // For an archive made by hand: a statement in `language`, a picture, the tests and a checker, as far as it has them.
  TXMLNode GuessDescriptor(TLanguage language) const;

 private:
  std::string GuessMask(TWords clearSigns, TWords faintSigns) const;

  std::vector<TPackageEntry> Entries;
};

}  // namespace velmarion
