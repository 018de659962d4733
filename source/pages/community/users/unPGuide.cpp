#include "modules/web/producers/unProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

// Where every link to a user leads; it passes on to the user's page with all submissions.
class TGuidePR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsGuidePath;

 private:
  void Serve() override {
    if (!IsGet()) return;

    const bool found = ReadId("uid", Target.FID) &&
                       Require(LoggedOn || !IsChecked("mhc"), NoCookiesToQuiet(TStatus::err_no_cookies)) &&
                       Step(IgnoreStreamEof(TExecutor::UserCopyByID(&User, Target))) &&
                       (Target.Loaded || Step(StreamEofToNotFound(Executor.UserGetByID(Target))));
    if (!found) return ReportPageError(*this);
    Redirect(UserUrl(Target, ReadContext("us", TListContext::UsersByAccepts), TSubView::UserAll, Language));
  }

  TUser Target{Recycle};
};

}  // namespace

const TProducerClassObject GuidePage = PageClass<TGuidePR>;

}  // namespace velmarion
