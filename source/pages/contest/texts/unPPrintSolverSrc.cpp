/*
 * Ties the print job's path to ServeText; LoadPrintSource requires a signed-in user who passes the
 * job's ownership check.
 */
#include "pages/contest/texts/unStoredText.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Sends a print job's text.
class TPrintSolverSrcPR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsPrintSolverSrcPath;

 private:
  void Serve() override { ServeText(*this, LoadPrintSource); }
};

}  // namespace

const TProducerClassObject PrintSolverSrcPage = PageClass<TPrintSolverSrcPR>;

}  // namespace velmarion
