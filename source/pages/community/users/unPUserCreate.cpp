#include "pages/community/unCommunityPages.h"
#include "pages/community/users/unUserFormProducer.h"

namespace velmarion {
namespace {

constexpr TText Title = {"Внести участника", "Create user"};

// The administrator's form for a new participant.
class TUserCreatePR final : public TUserFormProducer {
 public:
  using TUserFormProducer::TUserFormProducer;
  static constexpr auto Accepts = IsUserCreatePath;

 private:
  void Serve() override {
    if (!IsGet() && !IsPost()) return;
    if (!RequireAdmin()) return ReportPageError(*this);
    if (IsGet()) return RenderForm(PageTemplate, TTab::Users, "uname");

    PrepareAccount(Edited, CreatedAt);
    SetUserName(Edited, ReadText("uname"));
    Edited.FMODERATED = !IsChecked("unamecanchange");
    ReadField(RoomField);
    ReadContacts(TContacts::All);
    if (CheckNameGiven() && CheckPasswords() && CreateAccount()) Redirect(UsersUrl(Language));
  }

  void WriteTitle() override { WriteSiteTitle(Text(Title)); }
  void WriteCapBox() override { WriteHeading(Text(Title), {UserListLink(*this)}); }

  void WriteForm() override {
    TForm form = NewForm(UserCreateUrl(Language));
    form.TextRow({"Имя*", "Name*"}, "uname", Edited.FNAME, {.Class = "edit165"});
    form.CheckRow({"Переименование", "Can rename self"}, "unamecanchange", IsChecked("unamecanchange"),
                  {"Пользователь может переименовать себя один раз", "User can rename self one time"});
    AddPasswords(form, {"Пароль*", "Password*"});
    AddField(form, RoomField);
    AddContacts(form, TContacts::All);
    form.Buttons({"Внести", "Create"}, UsersUrl(Language));
    Write(form);
  }
};

}  // namespace

const TProducerClassObject UserCreatePage = PageClass<TUserCreatePR>;

}  // namespace velmarion
