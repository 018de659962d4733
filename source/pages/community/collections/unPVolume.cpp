/*
 * Ties the shared collection producer to VolumeTable and to the paths that IsVolumePath accepts,
 * adding no behaviour here.
 */
#include "pages/common/collections/unCollectionProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

class TVolumePR final : public TCollectionProducer {
 public:
  explicit TVolumePR(const TPageCall& call) : TCollectionProducer(call, VolumeTable) {}
  static constexpr auto Accepts = IsVolumePath;
};

}  // namespace

const TProducerClassObject VolumePage = PageClass<TVolumePR>;

}  // namespace velmarion
