/*
 * Runs the shared collection form producer on VolumeTable with the Change purpose, the counterpart
 * of the creation page, which passes Create instead.
 */
#include "pages/common/collections/unCollectionFormProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

class TVolumePropsPR final : public TCollectionFormProducer {
 public:
  explicit TVolumePropsPR(const TPageCall& call) : TCollectionFormProducer(call, VolumeTable, TPurpose::Change) {}
  static constexpr auto Accepts = IsVolumePropsPath;
};

}  // namespace

const TProducerClassObject VolumePropsPage = PageClass<TVolumePropsPR>;

}  // namespace velmarion
