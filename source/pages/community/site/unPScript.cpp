#include "pages/community/site/unResourceProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

class TScriptPR final : public TResourceProducer<IsScriptPath, ScriptList> {
 public:
  using TResourceProducer::TResourceProducer;

 private:
  std::string_view ContentType() const override { return "text/javascript; charset=windows-1251"; }
};

}  // namespace

const TProducerClassObject ScriptPage = PageClass<TScriptPR>;

}  // namespace velmarion
