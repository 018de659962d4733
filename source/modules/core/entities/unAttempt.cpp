/*
 * Sorts packs of watches and submissions, and finds a watch by its pair of ids. SortByPIDAID and
 * FindByPIDAID both go through KeyOf, so the search sees the same order that the sort leaves.
 */
#include "modules/core/entities/unAttempt.h"

#include <utility>

#include "modules/core/entities/unUser.h"
#include "platform/unCodePage.h"

namespace velmarion {
namespace {

std::pair<int, int> KeyOf(const TProblemWatch& watch) { return {watch.FPROBLEMID, watch.FAUTHORID}; }

}  // namespace

void TProblemWatch::CopyTo(TProblemWatch& dest) const { CopyRow<TProblemWatchRow>(*this, dest); }

std::weak_ordering CompareWatchesByAuthorName(const TProblemWatch& left, const TProblemWatch& right) {
  // Names are read through the Author link, so the authors must be filled in before sorting. Equal
  // names fall back to the id.
  const auto order = CompareCollated(left.Author->FNAME, right.Author->FNAME);
  return std::is_neq(order) ? order : left.FAUTHORID <=> right.FAUTHORID;
}

std::weak_ordering CompareWatchesByPIDAID(const TProblemWatch& left, const TProblemWatch& right) {
  return KeyOf(right) <=> KeyOf(left);
}

void TProblemWatchesPack::SortByAuthorName() { Sort(CompareWatchesByAuthorName); }

void TProblemWatchesPack::SortByPIDAID() { Sort(CompareWatchesByPIDAID); }

TProblemWatch* TProblemWatchesPack::FindByPIDAID(int problemId, int authorId) const {
  const std::pair key(problemId, authorId);
  // Larger keys come first: among (7,2), (5,9), (5,3), a search for (5,4) stops at (5,3), and the
  // equality test turns that into null.
  const auto found = std::partition_point(FList.begin(), FList.end(), [&](auto* watch) { return KeyOf(*watch) > key; });
  return found != FList.end() && KeyOf(**found) == key ? *found : nullptr;
}

std::weak_ordering CompareAttemptsByIDDesc(const TAttempt& left, const TAttempt& right) {
  return right.FID <=> left.FID;
}

void SortAttemptsByIDDesc(TAttemptsPack& attempts) { attempts.Sort(CompareAttemptsByIDDesc); }

}  // namespace velmarion
