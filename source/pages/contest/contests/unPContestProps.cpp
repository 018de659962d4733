#include "pages/contest/contests/unContestFormProducer.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

class TContestPropsPR final : public TContestFormProducer {
 public:
  explicit TContestPropsPR(const TPageCall& call) : TContestFormProducer(call, TPurpose::Change) {}
  static constexpr auto Accepts = IsContestPropsPath;
};

}  // namespace

const TProducerClassObject ContestPropsPage = PageClass<TContestPropsPR>;

}  // namespace velmarion
