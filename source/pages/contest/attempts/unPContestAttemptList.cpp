/*
 * Passes the ContestAll view to the shared contest page, which checks for an administrator,
 * selects the submissions of each problem and sorts them together.
 */
#include "pages/contest/attempts/unContestAttemptsProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// All submissions of a contest.
class TContestAttemptListPR final : public TContestAttemptsProducer {
 public:
  explicit TContestAttemptListPR(const TPageCall& call) : TContestAttemptsProducer(call, TSubView::ContestAll) {}
  static constexpr auto Accepts = IsContestAttemptListPath;
};

}  // namespace

const TProducerClassObject ContestAttemptListPage = PageClass<TContestAttemptListPR>;

}  // namespace velmarion
