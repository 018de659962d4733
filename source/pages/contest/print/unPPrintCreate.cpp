#include "pages/contest/print/unPrintField.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Puts a text into the print queue and returns to the print page.
class TPrintCreatePR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsPrintCreatePath;

 private:
  void Serve() override {
    if (!IsPost()) return;
    TDirective printing(Recycle, PRINTALLOW);
    if (!RequireSignIn() || !Step(Executor.DirectiveGetByID(printing))) return ReportPageError(*this);
    if (!printing.IsOn()) return;  // silent: Apache answers

    const std::string_view text = PrintField.Read(*this).Value;
    if (text.empty()) return Refuse(TStatus::err_no_file_included);

    TPrint job(Recycle);
    job.FAUTHORID = User.FID;
    job.FCREATED = CreatedAt;
    if (!Step(Executor.PrintCreate(job, text))) return ReportPageError(*this);
    Redirect(PrintListUrl(Language));
  }
};

}  // namespace

const TProducerClassObject PrintCreatePage = PageClass<TPrintCreatePR>;

}  // namespace velmarion
