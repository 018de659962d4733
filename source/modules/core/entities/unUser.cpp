/*
 * Copies account rows and ranks accounts by comparing tuples, with ScoreAccepts swapped between
 * the sides to put larger counts first.
 */
#include "modules/core/entities/unUser.h"

#include <tuple>

namespace velmarion {

void TUser::CopyTo(TUser& dest) const { CopyRow<TUserRow>(*this, dest); }

std::weak_ordering CompareUsersByScore(const TUser& left, const TUser& right) {
  return std::tie(right.ScoreAccepts, left.ScorePenalty, left.FID) <=>
         std::tie(left.ScoreAccepts, right.ScorePenalty, right.FID);
}

}  // namespace velmarion
