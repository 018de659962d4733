#include "pages/community/unCommunityPages.h"
#include "pages/community/users/unUserFormProducer.h"

namespace velmarion {
namespace {

// Keeps its role, so that the site always has an administrator.
constexpr int FirstAdminId = 1;

// A reason may have more than one line, as the one that sign-up gives has, and a text input would join them.
constexpr TUserField ReasonField = {"ubanreason", &TUserRow::FBANREASON, {"Причина", "Reason"}};
constexpr int TypedReasonLimit = static_cast<int>(ShortTextLimit);
constexpr int ReasonRows = 2;

constexpr TUserField Fields[] = {RoomField, PrivateEmailField, PrivateIcqField};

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
    ReadField(ReasonField);
    for (const TUserField& field : Fields) ReadField(field);
    return true;
  }

  void AddRows(TForm& form) override {
    const TOption roles[] = {{"0", "Участник", Edited.FKIND == TUserKind::Participant},
                             {"6", "Администратор", Edited.FKIND == TUserKind::Administrator}};
    if (Stored.FID != FirstAdminId) form.SelectRow({"Роль", "Role"}, "ukind", roles, {.Class = "edit165"});
    form.CheckRow({"Блокировка", "Ban"}, "ubanned", Edited.FBANNED != 0,
                  {"Пользователю не разрешён доступ к серверу", "The user is not allowed to access server"});
    form.AreaRow(ReasonField.Label, ReasonField.Name, Edited.FBANREASON, TypedReasonLimit,
                 {.Class = ReasonField.Class, .Rows = ReasonRows});
    for (const TUserField& field : Fields) AddField(form, field);
  }
};

}  // namespace

const TProducerClassObject UserProps4Page = PageClass<TUserProps4PR>;

}  // namespace velmarion
