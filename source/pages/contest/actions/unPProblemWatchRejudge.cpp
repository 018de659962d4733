#include "pages/contest/actions/unJudgingActions.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Puts one participant's submissions for a problem back into the queue.
class TProblemWatchRejudgePR final : public TWatchActionProducer {
 public:
  explicit TProblemWatchRejudgePR(const TPageCall& call)
      : TWatchActionProducer(call, &TExecutor::ProblemWatchRejudge) {}
  static constexpr auto Accepts = IsProblemWatchRejudgePath;
};

}  // namespace

const TProducerClassObject ProblemWatchRejudgePage = PageClass<TProblemWatchRejudgePR>;

}  // namespace velmarion
