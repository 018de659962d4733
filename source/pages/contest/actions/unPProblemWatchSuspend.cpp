#include "pages/contest/actions/unJudgingActions.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Takes one participant's submissions for a problem out of judging.
class TProblemWatchSuspendPR final : public TWatchActionProducer {
 public:
  explicit TProblemWatchSuspendPR(const TPageCall& call)
      : TWatchActionProducer(call, &TExecutor::ProblemWatchSuspend) {}
  static constexpr auto Accepts = IsProblemWatchSuspendPath;
};

}  // namespace

const TProducerClassObject ProblemWatchSuspendPage = PageClass<TProblemWatchSuspendPR>;

}  // namespace velmarion
