#include "modules/core/unPassword.h"
#include "pages/community/session/unSession.h"
#include "pages/community/unCommunityPages.h"
#include "pages/community/users/unUserFormProducer.h"

namespace velmarion {
namespace {

// A new password. When an administrator sets somebody else's, whoever knew the old one is signed out.
class TUserProps2PR final : public TUserPropsProducer {
 public:
  explicit TUserProps2PR(const TPageCall& call)
      : TUserPropsProducer(call, {{"Сменить пароль", "Change password"}, UserProps2Url, "upassword"}) {}
  static constexpr auto Accepts = IsUserProps2Path;

 private:
  void Prepare() override { Digest = HashPassword(Param("upassword")); }

  bool ReadFields() override {
    Edited.FPASSCRYPT = Digest;
    return CheckPasswords();
  }

  bool Store() override {
    if (!TUserPropsProducer::Store()) return false;
    if (IsOwner) return true;
    RenewTokens(Edited);
    return Step(Executor.UserSetSession(Edited));
  }

  void AddRows(TForm& form) override { AddPasswords(form, {"Новый пароль*", "New password*"}); }

  std::string Digest;
};

}  // namespace

const TProducerClassObject UserProps2Page = PageClass<TUserProps2PR>;

}  // namespace velmarion
