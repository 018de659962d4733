/*
 * Runs the shared collection form producer on SectionTable with the Change purpose, the
 * counterpart of the creation page, which passes Create instead.
 */
#include "pages/common/collections/unCollectionFormProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

class TSectionPropsPR final : public TCollectionFormProducer {
 public:
  explicit TSectionPropsPR(const TPageCall& call) : TCollectionFormProducer(call, SectionTable, TPurpose::Change) {}
  static constexpr auto Accepts = IsSectionPropsPath;
};

}  // namespace

const TProducerClassObject SectionPropsPage = PageClass<TSectionPropsPR>;

}  // namespace velmarion
