/*
 * Ties the input's path to ServeText; LoadTestInput lets only an administrator through and then
 * reads the text by the test's id.
 */
#include "pages/contest/texts/unStoredText.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Sends a test's input.
class TTestInputTxtPR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsTestInputTxtPath;

 private:
  void Serve() override { ServeText(*this, LoadTestInput); }
};

}  // namespace

const TProducerClassObject TestInputTxtPage = PageClass<TTestInputTxtPR>;

}  // namespace velmarion
