/*
 * Ties the report's path to ServeText; LoadAttemptReport checks the sign-in, the owner and whether
 * the report is open before reading it.
 */
#include "pages/contest/texts/unStoredText.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

// Sends a submission's judging report.
class TAttemptReportTxtPR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsAttemptReportTxtPath;

 private:
  void Serve() override { ServeText(*this, LoadAttemptReport); }
};

}  // namespace

const TProducerClassObject AttemptReportTxtPage = PageClass<TAttemptReportTxtPR>;

}  // namespace velmarion
