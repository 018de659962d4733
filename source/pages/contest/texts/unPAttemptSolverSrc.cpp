/*
 * Ties the source's path to ServeText; LoadAttemptSource checks the sign-in and the submission's
 * owner before it reads the text.
 */
#include "pages/contest/texts/unStoredText.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Sends a submission's source.
class TAttemptSolverSrcPR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsAttemptSolverSrcPath;

 private:
  void Serve() override { ServeText(*this, LoadAttemptSource); }
};

}  // namespace

const TProducerClassObject AttemptSolverSrcPage = PageClass<TAttemptSolverSrcPR>;

}  // namespace velmarion
