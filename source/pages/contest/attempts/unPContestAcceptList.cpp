/*
 * Passes the ContestAccepted view to the shared contest page; that page still selects every
 * submission of the contest, so narrowing them is left to the table.
 */
#include "pages/contest/attempts/unContestAttemptsProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// The accepted submissions of a contest.
class TContestAcceptListPR final : public TContestAttemptsProducer {
 public:
  explicit TContestAcceptListPR(const TPageCall& call) : TContestAttemptsProducer(call, TSubView::ContestAccepted) {}
  static constexpr auto Accepts = IsContestAcceptListPath;
};

}  // namespace

const TProducerClassObject ContestAcceptListPage = PageClass<TContestAcceptListPR>;

}  // namespace velmarion
