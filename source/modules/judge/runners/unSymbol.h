// The functions that one runner's policy watches, and the decision on each call of them. Constant once made.
#pragma once

#include <string>
#include <vector>

#include "modules/core/unSyntax.h"
#include "modules/judge/policy/unPolicy.h"
#include "platform/confinement/unRunMessages.h"

namespace velmarion {

struct TSymbolEntry {
  TWatchedName Name;
  TPolicyCode Policy;
};

struct TCallDecision {
  TWatchedName Name;
  TCallAnswer Answer;
  std::string Complaint;  // the argument check's line for the report, if it has one
};

class TSymbolList {
 public:
  TSymbolList(TRuntimeClass runtime, TPolicyMode mode);

  // Those that are forbidden or have their arguments checked; the others need not be asked about.
  std::vector<TWatchedFunction> Functions() const;
  TCallDecision Decide(const TProgramCall& call) const;

 private:
  TRuntimeClass Runtime;
  std::vector<TSymbolEntry> Entries;
};

}  // namespace velmarion
