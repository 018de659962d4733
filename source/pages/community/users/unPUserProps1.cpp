#include "pages/community/unCommunityPages.h"
#include "pages/community/users/unUserFormProducer.h"

namespace velmarion {
namespace {

// What everybody may know about a user.
class TUserProps1PR final : public TUserPropsProducer {
 public:
  explicit TUserProps1PR(const TPageCall& call)
      : TUserPropsProducer(call, {{"Редактировать данные", "Edit data"}, UserProps1Url, "uemailpub"}) {}
  static constexpr auto Accepts = IsUserProps1Path;

 private:
  bool ReadFields() override {
    ReadContacts(TContacts::Public);
    return true;
  }

  void AddRows(TForm& form) override { AddContacts(form, TContacts::Public); }
};

}  // namespace

const TProducerClassObject UserProps1Page = PageClass<TUserProps1PR>;

}  // namespace velmarion
