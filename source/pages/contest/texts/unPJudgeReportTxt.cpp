#include "pages/contest/texts/unStoredText.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Sends the report on a checker's build.
class TJudgeReportTxtPR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsJudgeReportTxtPath;

 private:
  void Serve() override { ServeText(*this, LoadCheckerReport); }
};

}  // namespace

const TProducerClassObject JudgeReportTxtPage = PageClass<TJudgeReportTxtPR>;

}  // namespace velmarion
