#include "pages/contest/actions/unJudgingActions.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Removes one participant's submissions for a problem.
class TProblemWatchClearPR final : public TWatchActionProducer {
 public:
  explicit TProblemWatchClearPR(const TPageCall& call) : TWatchActionProducer(call, &TExecutor::ProblemWatchClear) {}
  static constexpr auto Accepts = IsProblemWatchClearPath;
};

}  // namespace

const TProducerClassObject ProblemWatchClearPage = PageClass<TProblemWatchClearPR>;

}  // namespace velmarion
