/*
 * Passes the ProblemAccepted view to the shared problem page, which selects every submission all
 * the same and offers no bulk actions on an accepted-only table.
 */
#include "pages/contest/attempts/unProblemAttemptsProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// The accepted submissions of a problem.
class TProblemAcceptListPR final : public TProblemAttemptsProducer {
 public:
  explicit TProblemAcceptListPR(const TPageCall& call) : TProblemAttemptsProducer(call, TSubView::ProblemAccepted) {}
  static constexpr auto Accepts = IsProblemAcceptListPath;
};

}  // namespace

const TProducerClassObject ProblemAcceptListPage = PageClass<TProblemAcceptListPR>;

}  // namespace velmarion
