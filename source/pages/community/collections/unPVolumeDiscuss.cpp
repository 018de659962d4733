/*
 * Ties the shared collection discuss producer to VolumeTable and to the paths that
 * IsVolumeDiscussPath accepts, adding no behaviour of its own.
 */
#include "pages/common/collections/unCollectionActions.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

class TVolumeDiscussPR final : public TCollectionDiscussProducer {
 public:
  explicit TVolumeDiscussPR(const TPageCall& call) : TCollectionDiscussProducer(call, VolumeTable) {}
  static constexpr auto Accepts = IsVolumeDiscussPath;
};

}  // namespace

const TProducerClassObject VolumeDiscussPage = PageClass<TVolumeDiscussPR>;

}  // namespace velmarion
