#include "pages/contest/texts/unStoredText.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Sends the line numbers of a submission's source.
class TAttemptSolverSrcLineNumsPR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsAttemptSolverSrcLineNumsPath;

 private:
  void Serve() override { ServeLineNumbers(*this, LoadAttemptSource); }
};

}  // namespace

const TProducerClassObject AttemptSolverSrcLineNumsPage = PageClass<TAttemptSolverSrcLineNumsPR>;

}  // namespace velmarion
