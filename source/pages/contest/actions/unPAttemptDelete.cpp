/*
 * Binds the executor's AttemptDelete to the shared submission action, which loads the author and
 * contest first, so the redirect still works after the removal.
 */
#include "pages/contest/actions/unJudgingActions.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Removes a submission.
class TAttemptDeletePR final : public TAttemptActionProducer {
 public:
  explicit TAttemptDeletePR(const TPageCall& call) : TAttemptActionProducer(call, &TExecutor::AttemptDelete) {}
  static constexpr auto Accepts = IsAttemptDeletePath;
};

}  // namespace

const TProducerClassObject AttemptDeletePage = PageClass<TAttemptDeletePR>;

}  // namespace velmarion
