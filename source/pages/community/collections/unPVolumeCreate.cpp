/*
 * Runs the shared collection form producer on VolumeTable with the Create purpose, and keeps
 * whatever list caption the base class gives.
 */
#include "pages/common/collections/unCollectionFormProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

class TVolumeCreatePR final : public TCollectionFormProducer {
 public:
  explicit TVolumeCreatePR(const TPageCall& call) : TCollectionFormProducer(call, VolumeTable, TPurpose::Create) {}
  static constexpr auto Accepts = IsVolumeCreatePath;
};

}  // namespace

const TProducerClassObject VolumeCreatePage = PageClass<TVolumeCreatePR>;

}  // namespace velmarion
