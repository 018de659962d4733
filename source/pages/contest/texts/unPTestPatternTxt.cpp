/*
 * Ties the pattern's path to ServeText; LoadTestPattern requires an administrator, so contestants
 * cannot fetch the expected answers through this page.
 */
#include "pages/contest/texts/unStoredText.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Sends a test's expected answer.
class TTestPatternTxtPR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsTestPatternTxtPath;

 private:
  void Serve() override { ServeText(*this, LoadTestPattern); }
};

}  // namespace

const TProducerClassObject TestPatternTxtPage = PageClass<TTestPatternTxtPR>;

}  // namespace velmarion
