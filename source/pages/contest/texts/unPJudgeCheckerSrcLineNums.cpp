#include "pages/contest/texts/unStoredText.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Sends the line numbers of a checker's source.
class TJudgeCheckerSrcLineNumsPR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsJudgeCheckerSrcLineNumsPath;

 private:
  void Serve() override { ServeLineNumbers(*this, LoadCheckerSource); }
};

}  // namespace

const TProducerClassObject JudgeCheckerSrcLineNumsPage = PageClass<TJudgeCheckerSrcLineNumsPR>;

}  // namespace velmarion
