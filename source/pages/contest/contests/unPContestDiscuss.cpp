#include "pages/common/collections/unCollectionActions.h"
#include "pages/contest/unContestPages.h"

namespace velmarion {
namespace {

class TContestDiscussPR final : public TCollectionDiscussProducer {
 public:
  explicit TContestDiscussPR(const TPageCall& call) : TCollectionDiscussProducer(call, ContestTable) {}
  static constexpr auto Accepts = IsContestDiscussPath;
};

}  // namespace

const TProducerClassObject ContestDiscussPage = PageClass<TContestDiscussPR>;

}  // namespace velmarion
