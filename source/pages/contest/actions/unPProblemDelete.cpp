#include "pages/contest/actions/unJudgingActions.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Removes a problem and returns to the list that it was reached from.
class TProblemDeletePR final : public TProblemActionProducer {
 public:
  explicit TProblemDeletePR(const TPageCall& call) : TProblemActionProducer(call, &TExecutor::ProblemDelete) {}
  static constexpr auto Accepts = IsProblemDeletePath;

 private:
  std::string WayBack() const override { return ListUrl(); }
};

}  // namespace

const TProducerClassObject ProblemDeletePage = PageClass<TProblemDeletePR>;

}  // namespace velmarion
