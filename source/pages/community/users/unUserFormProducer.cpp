/*
 * Reads, shows, checks and stores the fields of an account form, with Edited as the state that all
 * these steps share. A failed check has already rendered the page, so the caller must return at
 * once. TUserPropsProducer::Serve changes an existing account: it loads Stored under the lock,
 * copies it to Edited, and then either shows the form or reads the posted fields, stores them and
 * redirects.
 */
#include "pages/community/users/unUserFormProducer.h"

#include "modules/core/text/unText.h"
#include "modules/core/unPassword.h"

namespace velmarion {
namespace {

constexpr TText PrivateNote = {
    "для оповещений и связи администрации с вами.<br />не будет показан на страницах сайта<br />",
    "for notifications and administrator<br />will not be shown on the site pages<br />"};

constexpr struct {
  TUserField Private;
  TUserField Public;
} Addresses[] = {{PrivateEmailField, PublicEmailField}, {PrivateIcqField, PublicIcqField}};

constexpr TUserField Particulars[] = {
    {"ucityru", &TUserRow::FCITYRU, {"Город, страна (рус)", "City, country (rus)"}},
    {"ucityen", &TUserRow::FCITYEN, {"Город, страна (англ)", "City, country (eng)"}},
    {"ustudyplaceru", &TUserRow::FSTUDYPLACERU, {"Место учёбы (рус)", "Study place (rus)"}},
    {"ustudyplaceen", &TUserRow::FSTUDYPLACEEN, {"Место учёбы (англ)", "Study place (eng)"}},
    {"ubirthdate", &TUserRow::FBIRTHDATE, {"Дата рождения", "Birth date"}, "edit165"},
};

}  // namespace

// With Public, the private columns of Edited keep what they held. Pass the same value here as to
// AddContacts, so that the fields read are those the form offered.
void TUserFormProducer::ReadContacts(TContacts contacts) {
  for (const auto& address : Addresses) {
    if (contacts == TContacts::All) ReadField(address.Private);
    ReadField(address.Public);
  }
  for (const TUserField& field : Particulars) ReadField(field);
}

void TUserFormProducer::AddField(TForm& form, const TUserField& field, TText note) const {
  // The value comes from Edited, so a form rendered after a failed check shows what was typed.
  form.TextRow(field.Label, field.Name, Edited.*field.Column, {.Class = field.Class, .Hint = note});
}

void TUserFormProducer::AddContacts(TForm& form, TContacts contacts, TText publicNote) const {
  for (const auto& address : Addresses) {
    if (contacts == TContacts::All) AddField(form, address.Private, PrivateNote);
    AddField(form, address.Public, publicNote);
  }
  for (const TUserField& field : Particulars) AddField(form, field);
}

void TUserFormProducer::AddPasswords(TForm& form, TText label) {
  form.PasswordRow(label, "upassword", {.Class = "edit165"});
  form.PasswordRow({"Повтор пароля*", "Retype password*"}, "upassword2", {.Class = "edit165"});
}

bool TUserFormProducer::CheckNameGiven() {
  return Check(!Edited.FNAME.empty(), "uname", {"Введите имя участника.", "Enter user name."});
}

// The lookup goes by FNAMEHSH, not FNAME, so that hash must be set in Edited first. A holder with
// the same FID is no conflict for a loaded account: user 7 may keep the name that user 7 holds.
bool TUserFormProducer::CheckNameFree() {
  TUser holder(Recycle);
  holder.FNAMEHSH = Edited.FNAMEHSH;
  if (!Step(IgnoreStreamEof(Executor.UserGetByNMH(holder)))) {
    ReportPageError(*this);
    return false;
  }
  const bool free = !holder.Loaded || (Edited.Loaded && holder.FID == Edited.FID);
  return Check(free, "uname",
               {Text({"Пользователь с именем {} уже есть.", "User name {} already exists."}, Edited.FNAME)},
               TTab::None);
}

bool TUserFormProducer::CheckPasswords() {
  const std::string password = Trim(Param("upassword"));
  return Check(!password.empty(), "upassword", {"Введите пароль участника.", "Enter user password."}) &&
         Check(password == Trim(Param("upassword2")), "upassword",
               {"Пароль и повтор пароля не совпадают. Введите ещё раз.",
                "Password and retyped password do not match. Try once more."});
}

bool TUserFormProducer::CreateAccount() {
  // Hashed before the lock is taken, so that other account changes need not wait for it.
  Edited.FPASSCRYPT = HashPassword(Param("upassword"));
  // Held over both the check and the creation, so that no other holder of this lock can take the
  // name in between.
  const auto lock = LockAccounts();
  if (!CheckNameFree()) return false;
  if (Step(Executor.UserCreate(Edited))) return true;
  ReportPageError(*this);
  return false;
}

bool TUserFormProducer::Check(bool fine, std::string_view field, TText complaint, TTab tab) {
  if (!fine) RenderForm(PageTemplate, tab, field, Text(complaint));
  return fine;
}

void TUserPropsProducer::Serve() {
  if (!IsGet() && !IsPost()) return;
  if (!MayOpen() || !ReadId("uid", Stored.FID)) return ReportPageError(*this);
  if (IsPost()) Prepare();

  // Held until Serve returns, so the account cannot change under this lock between being read and
  // being stored.
  const auto lock = LockAccounts();
  if (!Step(Executor.UserGetByID(Stored)) || !MayChange()) return ReportPageError(*this);
  // Starting from a full copy keeps the columns that the form does not carry.
  Stored.CopyTo(Edited);
  if (IsGet()) return RenderForm(PageTemplate, TTab::Users, Props.FirstField);

  // ReadFields has answered by itself when it fails; Store has not, hence the error page below.
  if (!ReadFields()) return;
  if (!Store()) return ReportPageError(*this);
  Redirect(UserPageUrl());
}

void TUserPropsProducer::WriteTitle() { WriteSiteTitle(Join(" ", {Text(Props.Title), Stored.FNAME})); }

void TUserPropsProducer::WriteCapBox() {
  WriteHeading(Text(Props.Title), {UserListLink(*this), Link(UserPageUrl(), Stored.FNAME)});
}

void TUserPropsProducer::WriteForm() {
  TForm form = NewForm(Props.Url(Stored, Language));
  form.Row({"Имя", "Name"}, Stored.FNAME);
  AddRows(form);
  form.Buttons({"Сохранить", "Save"}, UserPageUrl());
  Write(form);
}

std::string TUserPropsProducer::UserPageUrl() const {
  return UserUrl(Stored, TListContext::UsersByAccepts, TSubView::UserAll, Language);
}

}  // namespace velmarion
