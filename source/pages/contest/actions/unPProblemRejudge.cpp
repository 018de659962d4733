#include "pages/contest/actions/unJudgingActions.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Puts all submissions for a problem back into the queue.
class TProblemRejudgePR final : public TProblemActionProducer {
 public:
  explicit TProblemRejudgePR(const TPageCall& call) : TProblemActionProducer(call, &TExecutor::ProblemRejudge) {}
  static constexpr auto Accepts = IsProblemRejudgePath;
};

}  // namespace

const TProducerClassObject ProblemRejudgePage = PageClass<TProblemRejudgePR>;

}  // namespace velmarion
