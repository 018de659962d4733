#include "pages/community/site/unResourceProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

class TStylePR final : public TResourceProducer<IsStylePath, StyleList> {
 public:
  using TResourceProducer::TResourceProducer;

 private:
  std::string_view ContentType() const override { return "text/css; charset=windows-1251"; }
};

}  // namespace

const TProducerClassObject StylePage = PageClass<TStylePR>;

}  // namespace velmarion
