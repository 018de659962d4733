/*
 * Ties the shared collection delete producer to SectionTable and to the paths that
 * IsSectionDeletePath accepts, adding no behaviour of its own.
 */
#include "pages/common/collections/unCollectionActions.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

class TSectionDeletePR final : public TCollectionDeleteProducer {
 public:
  explicit TSectionDeletePR(const TPageCall& call) : TCollectionDeleteProducer(call, SectionTable) {}
  static constexpr auto Accepts = IsSectionDeletePath;
};

}  // namespace

const TProducerClassObject SectionDeletePage = PageClass<TSectionDeletePR>;

}  // namespace velmarion
