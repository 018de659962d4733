/*
 * Passes the ProblemAll view to the shared problem page, which checks for an administrator, loads
 * the problem and selects its submissions for the table.
 */
#include "pages/contest/attempts/unProblemAttemptsProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// All submissions of a problem.
class TProblemAttemptListPR final : public TProblemAttemptsProducer {
 public:
  explicit TProblemAttemptListPR(const TPageCall& call) : TProblemAttemptsProducer(call, TSubView::ProblemAll) {}
  static constexpr auto Accepts = IsProblemAttemptListPath;
};

}  // namespace

const TProducerClassObject ProblemAttemptListPage = PageClass<TProblemAttemptListPR>;

}  // namespace velmarion
