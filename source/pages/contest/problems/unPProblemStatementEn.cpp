/*
 * Ties the shared statement form to English, which settles the form's field names, its address and
 * which of the two statements it replaces.
 */
#include "pages/contest/problems/unStatementProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

class TProblemStatementEnPR final : public TStatementProducer {
 public:
  explicit TProblemStatementEnPR(const TPageCall& call) : TStatementProducer(call, TLanguage::English) {}
  static constexpr auto Accepts = IsProblemStatementEnPath;
};

}  // namespace

const TProducerClassObject ProblemStatementEnPage = PageClass<TProblemStatementEnPR>;

}  // namespace velmarion
