/*
 * Binds the executor's ProblemClear to the shared problem action; the problem itself stays, so the
 * inherited way back to its table of all submissions serves here.
 */
#include "pages/contest/actions/unJudgingActions.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Removes all submissions for a problem.
class TProblemClearPR final : public TProblemActionProducer {
 public:
  explicit TProblemClearPR(const TPageCall& call) : TProblemActionProducer(call, &TExecutor::ProblemClear) {}
  static constexpr auto Accepts = IsProblemClearPath;
};

}  // namespace

const TProducerClassObject ProblemClearPage = PageClass<TProblemClearPR>;

}  // namespace velmarion
