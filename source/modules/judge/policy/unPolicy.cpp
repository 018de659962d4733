/*
 * Answers which policy code a function has for a given runner and mode. The first question builds
 * an index for each of the eight pairs of runner and mode, and later ones only search them. Since
 * the indexes do not change after that, threads can share them without a lock.
 */
#include "modules/judge/policy/unPolicy.h"

#include <map>
#include <utility>

#include "modules/judge/policy/unPolicyTables.h"

namespace velmarion {
namespace {

// One runner's tables for one mode, merged: a program stands still while its call is looked up.
class TPolicyIndex {
 public:
  TPolicyIndex(TRuntimeClass runtime, TPolicyMode mode) {
    for (const TPolicyTable table : GetPolicyTables(runtime, mode)) {
      for (const TPolicyGroup& group : table) {
        // A later table overwrites an earlier one, so the order from GetPolicyTables matters:
        // lenient Java gets Forbidden for socket from the native table, then Allowed from its own.
        for (std::string& function : ListFunctions(group)) Modules[group.ModuleName][std::move(function)] = group.Code;
      }
    }
  }

  TPolicyCode Find(std::string_view moduleName, std::string_view functionName) const {
    const auto functions = Modules.find(moduleName);
    if (functions == Modules.end()) return TPolicyCode::NotWatched;
    const auto entry = functions->second.find(functionName);
    return entry == functions->second.end() ? TPolicyCode::NotWatched : entry->second;
  }

 private:
  // The outer keys should view only names that outlive the index, as the constant tables do;
  // std::less<> lets Find search by string_view without building a string.
  std::map<std::string_view, std::map<std::string, TPolicyCode, std::less<>>> Modules;
};

using TPolicyIndexes = std::map<std::pair<TRuntimeClass, TPolicyMode>, TPolicyIndex>;

TPolicyIndexes BuildIndexes() {
  using enum TRuntimeClass;
  TPolicyIndexes indexes;
  for (const TRuntimeClass runtime : {Native, JavaVM, DotNet, Custom}) {
    for (const TPolicyMode mode : {TPolicyMode::Lenient, TPolicyMode::Strict}) {
      indexes.try_emplace({runtime, mode}, runtime, mode);
    }
  }
  return indexes;
}

}  // namespace

TPolicyCode ApiPolicy(TRuntimeClass runtime, TPolicyMode mode, std::string_view moduleName,
                      std::string_view functionName) {
  static const TPolicyIndexes indexes = BuildIndexes();
  return indexes.at({runtime, mode}).Find(moduleName, functionName);
}

}  // namespace velmarion
