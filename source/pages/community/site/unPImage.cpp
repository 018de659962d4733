/*
 * Serves the images of ImageList at the paths that IsImagePath accepts, with the content type
 * looked up from the requested document's name.
 */
#include "pages/community/site/unResourceProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

class TImagePR final : public TResourceProducer<IsImagePath, ImageList> {
 public:
  using TResourceProducer::TResourceProducer;

 private:
  std::string_view ContentType() const override { return MimeTable.GetFileMIMEType(Request.Document); }
};

}  // namespace

const TProducerClassObject ImagePage = PageClass<TImagePR>;

}  // namespace velmarion
