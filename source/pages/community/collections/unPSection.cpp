/*
 * Defines the section page as the shared collection page bound to SectionTable, with IsSectionPath
 * as the test for the paths it accepts.
 */
#include "pages/common/collections/unCollectionProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

class TSectionPR final : public TCollectionProducer {
 public:
  explicit TSectionPR(const TPageCall& call) : TCollectionProducer(call, SectionTable) {}
  static constexpr auto Accepts = IsSectionPath;
};

}  // namespace

const TProducerClassObject SectionPage = PageClass<TSectionPR>;

}  // namespace velmarion
