#include "pages/common/unProblemProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Removes one test pair and returns to the problem's test page.
class TTestDeletePR final : public TProblemProducer {
 public:
  using TProblemProducer::TProblemProducer;
  static constexpr auto Accepts = IsTestDeletePath;

 private:
  void Serve() override {
    if (!IsGet() || !RequireAdmin() || !ReadId("tid", Test.FID)) return;  // silent: Apache answers

    const bool deleted = RequireAnchor() && Step(Executor.TestGetByID(Test)) && LoadProblem(Test.FPROBLEMID) &&
                         Step(Executor.TestDelete(Test));
    if (!deleted) return ReportPageError(*this);
    Redirect(Url(TestCreateUrl));
  }

  TTest Test{Recycle};
};

}  // namespace

const TProducerClassObject TestDeletePage = PageClass<TTestDeletePR>;

}  // namespace velmarion
