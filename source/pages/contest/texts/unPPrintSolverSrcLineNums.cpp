#include "pages/contest/texts/unStoredText.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Sends the line numbers of a print job's text.
class TPrintSolverSrcLineNumsPR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsPrintSolverSrcLineNumsPath;

 private:
  void Serve() override { ServeLineNumbers(*this, LoadPrintSource); }
};

}  // namespace

const TProducerClassObject PrintSolverSrcLineNumsPage = PageClass<TPrintSolverSrcLineNumsPR>;

}  // namespace velmarion
