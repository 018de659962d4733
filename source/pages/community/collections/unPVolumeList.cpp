/*
 * Runs the shared collection list producer on VolumeTable and extends its side column with one
 * more box.
 */
#include "modules/web/panels/unSitePanels.h"
#include "pages/common/collections/unCollectionListProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

class TVolumeListPR final : public TCollectionListProducer {
 public:
  explicit TVolumeListPR(const TPageCall& call) : TCollectionListProducer(call, VolumeTable) {}
  static constexpr auto Accepts = IsVolumeListPath;

 private:
  void WriteSideBox() override {
    // The base class writes its boxes first, so the trailing one stands below them.
    TCollectionListProducer::WriteSideBox();
    WriteTrailingSideBox(*this);
  }
};

}  // namespace

const TProducerClassObject VolumeListPage = PageClass<TVolumeListPR>;

}  // namespace velmarion
