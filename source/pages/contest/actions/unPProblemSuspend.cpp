#include "pages/contest/actions/unJudgingActions.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Takes all submissions for a problem out of judging.
class TProblemSuspendPR final : public TProblemActionProducer {
 public:
  explicit TProblemSuspendPR(const TPageCall& call) : TProblemActionProducer(call, &TExecutor::ProblemSuspend) {}
  static constexpr auto Accepts = IsProblemSuspendPath;
};

}  // namespace

const TProducerClassObject ProblemSuspendPage = PageClass<TProblemSuspendPR>;

}  // namespace velmarion
