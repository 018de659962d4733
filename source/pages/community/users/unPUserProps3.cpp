#include "pages/community/unCommunityPages.h"
#include "pages/community/users/unUserFormProducer.h"

namespace velmarion {
namespace {

// A new name, which users may give themselves once. It lifts a ban too: that is one way to approve a sign-up.
class TUserProps3PR final : public TUserPropsProducer {
 public:
  explicit TUserProps3PR(const TPageCall& call)
      : TUserPropsProducer(call, {{"Сменить имя участника", "Change user name"}, UserProps3Url, "uname"}) {}
  static constexpr auto Accepts = IsUserProps3Path;

 private:
  bool MayChange() override {
    return RequireOwner(Stored.FID) && Require(IsAdmin || Stored.FMODERATED == 0, TStatus::err_must_be_owner);
  }

  bool ReadFields() override {
    SetUserName(Edited, ReadText("uname"));
    Edited.FMODERATED = 1;
    Edited.FBANNED = 0;
    Edited.FBANREASON.clear();
    return CheckNameGiven() && CheckNameFree();
  }

  void AddRows(TForm& form) override { form.TextRow({"Новое имя*", "New name*"}, "uname", Edited.FNAME); }
};

}  // namespace

const TProducerClassObject UserProps3Page = PageClass<TUserProps3PR>;

}  // namespace velmarion
