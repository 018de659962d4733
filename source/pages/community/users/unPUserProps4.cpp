#include "pages/community/unCommunityPages.h"
#include "pages/community/users/unUserFormProducer.h"

namespace velmarion {
namespace {

// Keeps its role, so that the site always has an administrator.
constexpr int FirstAdminId = 1;

constexpr TUserField Fields[] = {
    {"ubanreason", &TUserRow::FBANREASON, {"Причина", "Reason"}}, RoomField, PrivateEmailField, PrivateIcqField};

// What only administrators may change: the role, the ban and the private contacts.
class TUserProps4PR final : public TUserPropsProducer {
 public:
  explicit TUserProps4PR(const TPageCall& call)
      : TUserPropsProducer(call, {{"Редактировать данные (админ)", "Edit data (admin)"}, UserProps4Url, "ukind"}) {}
  static constexpr auto Accepts = IsUserProps4Path;

 private:
  bool MayOpen() override { return RequireAdmin(); }

  bool ReadFields() override {
    if (Stored.FID != FirstAdminId)
      Edited.FKIND = Param("ukind") == "6" ? TUserKind::Administrator : TUserKind::Participant;
    Edited.FBANNED = IsChecked("ubanned");
    for (const TUserField& field : Fields) ReadField(field);
    return true;
  }

  void AddRows(TForm& form) override {
    const TOption roles[] = {{"0", "Участник", Edited.FKIND == TUserKind::Participant},
                             {"6", "Администратор", Edited.FKIND == TUserKind::Administrator}};
    if (Stored.FID != FirstAdminId) form.SelectRow({"Роль", "Role"}, "ukind", roles, {.Class = "edit165"});
    form.CheckRow({"Блокировка", "Ban"}, "ubanned", Edited.FBANNED != 0,
                  {"Пользователю не разрешён доступ к серверу", "The user is not allowed to access server"});
    for (const TUserField& field : Fields) AddField(form, field);
  }
};

}  // namespace

const TProducerClassObject UserProps4Page = PageClass<TUserProps4PR>;

}  // namespace velmarion
