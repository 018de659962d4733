#include "modules/core/unConfiguration.h"
#include "modules/web/producers/unProducer.h"
#include "pages/community/unCommunityPages.h"
#include "platform/unFiles.h"

namespace velmarion {
namespace {

// Hands out a file of the installation's distros directory.
class TDistroPR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsDistroPath;

 private:
  bool IsAnonymous() const override { return true; }

  // The name holds no "/", and "", "." and ".." name no regular file, so nothing outside the directory is reached.
  void Serve() override {
    const std::string_view name = std::string_view(Request.Document).substr(Request.Document.rfind('/') + 1);
    const std::string path = Configuration.DistrosDirectory().append(name);
    if (name.find_first_of("\\:") != std::string_view::npos || !FileExists(path)) return;

    // It may have gone since, or the site may not be allowed to read it.
    Response.ContentFile = OpenFile(path);
    if (!Require(Response.ContentFile.has_value(), TStatus::ERR_EXCEPTION))
      return ReportPageError(*this, "Can't open " + path);
    Send("application/octet-stream");
  }
};

}  // namespace

const TProducerClassObject DistroPage = PageClass<TDistroPR>;

}  // namespace velmarion
