/*
 * Builds the page that creates a section by giving the shared collection form producer
 * SectionTable and the Create purpose; only the list caption is set here.
 */
#include "pages/common/collections/unCollectionFormProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

class TSectionCreatePR final : public TCollectionFormProducer {
 public:
  explicit TSectionCreatePR(const TPageCall& call) : TCollectionFormProducer(call, SectionTable, TPurpose::Create) {}
  static constexpr auto Accepts = IsSectionCreatePath;

 private:
  TText ListCaption() const override { return {"Разделы", "Section"}; }
};

}  // namespace

const TProducerClassObject SectionCreatePage = PageClass<TSectionCreatePR>;

}  // namespace velmarion
