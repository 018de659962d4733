#include "pages/contest/actions/unJudgingActions.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Takes a submission out of judging and out of the standings.
class TAttemptSuspendPR final : public TAttemptActionProducer {
 public:
  explicit TAttemptSuspendPR(const TPageCall& call) : TAttemptActionProducer(call, &TExecutor::AttemptSuspend) {}
  static constexpr auto Accepts = IsAttemptSuspendPath;
};

}  // namespace

const TProducerClassObject AttemptSuspendPage = PageClass<TAttemptSuspendPR>;

}  // namespace velmarion
