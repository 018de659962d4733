#include "pages/community/session/unSession.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

// Ends the session. The user id cookie stays, so that the sign-in forms offer the same user next time.
class TSignOutPR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsSignOutPath;

 private:
  void Serve() override {
    if (!IsGet()) return;

    if (LoggedOn) {
      if (!RequireAnchor() || !RenewSession(*this, User)) return ReportPageError(*this);
      SetCookie(SessionCookie, DeletedCookieValue);
      SetCookie(AnchorCookie, DeletedCookieValue);
    }
    Redirect(IndexUrl(Language));
  }
};

}  // namespace

const TProducerClassObject SignOutPage = PageClass<TSignOutPR>;

}  // namespace velmarion
