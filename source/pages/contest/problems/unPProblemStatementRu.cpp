/*
 * Ties the shared statement form to Russian, which settles the form's field names, its address and
 * which of the two statements it replaces.
 */
#include "pages/contest/problems/unStatementProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

class TProblemStatementRuPR final : public TStatementProducer {
 public:
  explicit TProblemStatementRuPR(const TPageCall& call) : TStatementProducer(call, TLanguage::Russian) {}
  static constexpr auto Accepts = IsProblemStatementRuPath;
};

}  // namespace

const TProducerClassObject ProblemStatementRuPage = PageClass<TProblemStatementRuPR>;

}  // namespace velmarion
