#include "pages/contest/actions/unJudgingActions.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Puts a submission back into the queue.
class TAttemptRejudgePR final : public TAttemptActionProducer {
 public:
  explicit TAttemptRejudgePR(const TPageCall& call) : TAttemptActionProducer(call, &TExecutor::AttemptRejudge) {}
  static constexpr auto Accepts = IsAttemptRejudgePath;
};

}  // namespace

const TProducerClassObject AttemptRejudgePage = PageClass<TAttemptRejudgePR>;

}  // namespace velmarion
