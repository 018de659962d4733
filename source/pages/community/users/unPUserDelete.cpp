#include "pages/community/unCommunityPages.h"
#include "pages/community/users/unAccount.h"

namespace velmarion {
namespace {

// Removes an account with its submissions. Its posts stay, emptied, under the administrator's name.
class TUserDeletePR final : public TProducer {
 public:
  using TProducer::TProducer;
  static constexpr auto Accepts = IsUserDeletePath;

 private:
  void Serve() override {
    if (!IsGet() || !RequireAdmin() || !ReadId("uid", Target.FID)) return;  // silent: Apache answers

    const bool deleted =
        RequireAnchor() && Step(Executor.UserGetByID(Target)) &&
        Step(Executor.UserDelete(Target, User.FID, "<i>Реплика удалена</i>", "<i>Post is deleted</i>"));
    if (!deleted) return ReportPageError(*this);
    Redirect(UsersUrl(Language));
  }

  TUser Target{Recycle};
};

}  // namespace

const TProducerClassObject UserDeletePage = PageClass<TUserDeletePR>;

}  // namespace velmarion
