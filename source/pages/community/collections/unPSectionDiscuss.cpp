/*
 * Ties the shared collection discuss producer to SectionTable and to the paths that
 * IsSectionDiscussPath accepts, with no behaviour of its own added.
 */
#include "pages/common/collections/unCollectionActions.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

class TSectionDiscussPR final : public TCollectionDiscussProducer {
 public:
  explicit TSectionDiscussPR(const TPageCall& call) : TCollectionDiscussProducer(call, SectionTable) {}
  static constexpr auto Accepts = IsSectionDiscussPath;
};

}  // namespace

const TProducerClassObject SectionDiscussPage = PageClass<TSectionDiscussPR>;

}  // namespace velmarion
