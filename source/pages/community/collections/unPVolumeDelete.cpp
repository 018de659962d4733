/*
 * Ties the shared collection delete producer to VolumeTable and to the paths that
 * IsVolumeDeletePath accepts, adding no behaviour of its own.
 */
#include "pages/common/collections/unCollectionActions.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

class TVolumeDeletePR final : public TCollectionDeleteProducer {
 public:
  explicit TVolumeDeletePR(const TPageCall& call) : TCollectionDeleteProducer(call, VolumeTable) {}
  static constexpr auto Accepts = IsVolumeDeletePath;
};

}  // namespace

const TProducerClassObject VolumeDeletePage = PageClass<TVolumeDeletePR>;

}  // namespace velmarion
