#include "pages/common/collections/unCollectionActions.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

class TContestDeletePR final : public TCollectionDeleteProducer {
 public:
  explicit TContestDeletePR(const TPageCall& call) : TCollectionDeleteProducer(call, ContestTable) {}
  static constexpr auto Accepts = IsContestDeletePath;
};

}  // namespace

const TProducerClassObject ContestDeletePage = PageClass<TContestDeletePR>;

}  // namespace velmarion
