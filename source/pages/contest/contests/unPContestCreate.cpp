#include "pages/contest/contests/unContestFormProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

class TContestCreatePR final : public TContestFormProducer {
 public:
  explicit TContestCreatePR(const TPageCall& call) : TContestFormProducer(call, TPurpose::Create) {}
  static constexpr auto Accepts = IsContestCreatePath;
};

}  // namespace

const TProducerClassObject ContestCreatePage = PageClass<TContestCreatePR>;

}  // namespace velmarion
