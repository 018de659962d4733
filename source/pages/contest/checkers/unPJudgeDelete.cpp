#include "pages/common/unProblemProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Removes one checker and returns to the problem's checker page.
class TJudgeDeletePR final : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;
  static constexpr auto Accepts = IsJudgeDeletePath;

 private:
  void Serve() override {
    if (!IsGet() || !RequireAdmin() || !ReadId("jid", Checker.FID)) return;  // silent: Apache answers

    const bool deleted = RequireAnchor() && Step(Executor.JudgeGetByID(Checker)) && LoadProblem(Checker.FPROBLEMID) &&
                         Step(Executor.JudgeDelete(Checker));
    if (!deleted) return ReportPageError(*this);
    Redirect(Url(JudgeCreateUrl));
  }

  TJudge Checker{Recycle};
};

}  // namespace

const TProducerClassObject JudgeDeletePage = PageClass<TJudgeDeletePR>;

}  // namespace velmarion
