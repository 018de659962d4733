/*
 * Ties the checker source's path to ServeText; LoadCheckerSource requires an administrator before
 * it reads the id or the text.
 */
#include "pages/contest/texts/unStoredText.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Sends a checker's source.
class TJudgeCheckerSrcPR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsJudgeCheckerSrcPath;

 private:
  void Serve() override { ServeText(*this, LoadCheckerSource); }
};

}  // namespace

const TProducerClassObject JudgeCheckerSrcPage = PageClass<TJudgeCheckerSrcPR>;

}  // namespace velmarion
