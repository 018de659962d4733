#pragma once

#include <string>

#include "modules/web/producers/unPageProducer.h"
#include "pages/community/users/unAccount.h"

namespace velmarion {

// A text of an account that is typed into a form and stored as it is.
struct TUserField {
  std::string_view Name;
  std::string TUserRow::*Column;
  TText Label;
  std::string_view Class = "edit300";
};

constexpr TUserField RoomField = {"uroom", &TUserRow::FROOM, {"Комната", "Room"}};
constexpr TUserField PrivateEmailField = {"uemailown", &TUserRow::FEMAILOWN, {"Личный e-mail", "Private e-mail"}};
constexpr TUserField PublicEmailField = {"uemailpub", &TUserRow::FEMAILPUB, {"Контактный e-mail", "Public e-mail"}};
constexpr TUserField PrivateIcqField = {"uuinown", &TUserRow::FUINOWN, {"Личный ICQ", "Private ICQ"}};
constexpr TUserField PublicIcqField = {"uuinpub", &TUserRow::FUINPUB, {"Контактный ICQ", "Public ICQ"}};

constexpr TText PublicNote = {"будет показан на странице участника", "will be shown on user's page"};

// A form that makes or changes an account; Edited is what it shows and what it stores.
class TUserFormProducer : public TFormedPageProducer {
 public:
  using TFormedPageProducer::TFormedPageProducer;

 protected:
  enum class TContacts { Public, All };

  void ReadField(const TUserField& field) { Edited.*field.Column = ReadText(field.Name); }
  void ReadContacts(TContacts contacts);
  void AddField(TForm& form, const TUserField& field, TText note = {}) const;
  void AddContacts(TForm& form, TContacts contacts, TText publicNote = PublicNote) const;
  static void AddPasswords(TForm& form, TText label);

  // Each says whether the page may go on. When it may not, the page has answered: with the form and what is wrong
  // with it, or with the error page.
  [[nodiscard]] bool CheckNameGiven();
  [[nodiscard]] bool CheckNameFree();
  [[nodiscard]] bool CheckPasswords();
  [[nodiscard]] bool Check(bool fine, std::string_view field, TText complaint, TTab tab = TTab::Users);
  // Stores Edited with the typed password, if its name is free.
  [[nodiscard]] bool CreateAccount();

  TUser Edited{Recycle};
};

// One of the forms that change a part of an existing account.
class TUserPropsProducer : public TUserFormProducer {
 public:
  struct TProps {
    TText Title;
    TIdUrl<TUser> Url;
    std::string_view FirstField;
  };

  TUserPropsProducer(const TPageCall& call, const TProps& props) : TUserFormProducer(call), Props(props) {}

 protected:
  // Asked before the account is read, and after.
  [[nodiscard]] virtual bool MayOpen() { return RequireSignIn(); }
  [[nodiscard]] virtual bool MayChange() { return RequireOwner(Stored.FID); }
  // Slow work on a posted form, done before the accounts are locked.
  virtual void Prepare() {}
  // Changes Edited as the form says; false when the page has answered instead.
  [[nodiscard]] virtual bool ReadFields() = 0;
  [[nodiscard]] virtual bool Store() { return Step(Executor.UserProps(Edited)); }
  virtual void AddRows(TForm& form) = 0;

  TUser Stored{Recycle};

 private:
  void Serve() final;
  void WriteTitle() final;
  void WriteCapBox() final;
  void WriteForm() final;
  std::string UserPageUrl() const;

  const TProps Props;
};

}  // namespace velmarion
