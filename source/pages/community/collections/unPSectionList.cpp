/*
 * Ties the shared collection list producer to SectionTable and to the paths that IsSectionListPath
 * accepts, adding no behaviour of its own.
 */
#include "pages/common/collections/unCollectionListProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

class TSectionListPR final : public TCollectionListProducer {
 public:
  explicit TSectionListPR(const TPageCall& call) : TCollectionListProducer(call, SectionTable) {}
  static constexpr auto Accepts = IsSectionListPath;
};

}  // namespace

const TProducerClassObject SectionListPage = PageClass<TSectionListPR>;

}  // namespace velmarion
