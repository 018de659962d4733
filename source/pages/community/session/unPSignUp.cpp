#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unText.h"
#include "modules/core/unTokens.h"
#include "pages/community/session/unSession.h"
#include "pages/community/unCommunityPages.h"
#include "pages/community/users/unUserFormProducer.h"

namespace velmarion {
namespace {

constexpr TText Title = {"Регистрация", "Sign up"};

// The form with which visitors make their own accounts, while the directives allow it.
class TSignUpPR final : public TUserFormProducer {
 public:
  using TUserFormProducer::TUserFormProducer;
  static constexpr auto Accepts = IsSignUpPath;

 private:
  void Serve() override {
    if (!IsGet() && !IsPost()) return;
    if (!Step(Executor.DirectiveGetByID(Allowed))) return ReportPageError(*this);
    if (!Allowed.IsOn()) return;  // silent: Apache answers

    const bool ready = Step(Executor.DirectiveGetByID(AutoBan)) && (IsGet() || SpendNumber()) && CreateNumber();
    if (!ready) return ReportPageError(*this);
    IsGet() ? RenderForm(PageTemplate, TTab::Users, "uname") : SignUp();
  }

  bool CreateNumber() {
    Fresh.FCREATED = CreatedAt;
    Fresh.FIPADDRESS = Request.RemoteIP;
    Fresh.FVALUE = MakeNumberCode();
    return Step(Executor.NumberCreate(Fresh));
  }

  // A number answers once, and only the address that it was made for: of all requests that try to put a token in
  // the place of that address, one succeeds.
  bool SpendNumber() {
    TNumber number(Recycle, ReadHex("nid", -1));
    const std::string token = MakeSessionToken();
    if (!Step(Executor.NumberCatch(number, Request.RemoteIP, token)) || !Step(Executor.NumberGetByID(number)))
      return false;
    DigitsAreRight = number.FIPADDRESS == token && number.FVALUE == Trim(Param("nvalue"));
    return true;
  }

  void SignUp() {
    PrepareAccount(Edited, CreatedAt);
    SetUserName(Edited, ReadText("uname"));
    ReadContacts(TContacts::All);
    Edited.FIPADDRESS = Request.RemoteIP;
    Edited.FBANNED = AutoBan.IsOn();
    Edited.FBANREASON =
        TextIf(AutoBan.IsOn(), "Дождитесь утверждения вашего аккаунта<br />Wait for your account to be approved");

    const bool created =
        CheckNameGiven() && CheckPasswords() &&
        Check(DigitsAreRight, "nvalue",
              {"Цифры с картинки неверны. Введите ещё раз.", "Digits from the picture are wrong. Try once more."},
              TTab::None) &&
        CreateAccount();
    if (!created) return;
    if (!AutoBan.IsOn()) return EnterSite(*this, Edited);
    SetUserIdCookie(*this, Edited);
    Redirect(SignInUrl(Language));
  }

  void WriteTitle() override { WriteSiteTitle(Text(Title)); }
  void WriteCapBox() override { WriteHeading(Text(Title), {UserListLink(*this)}); }

  void WriteForm() override {
    const std::string picture =
        fmt::format(R"(<img src="{}" alt="" width="150" height="50" border="0" />)", NumberContentUrl(Fresh));
    TForm form = NewForm(SignUpUrl(Language));
    form.TextRow({"Имя*", "Name*"}, "uname", Edited.FNAME,
                 {.Class = "edit165", .Hint = {"рекомендуется имя и фамилия<br />"}});
    AddPasswords(form, {"Пароль*", "Password*"});
    AddContacts(form, TContacts::All, {"будет показан на вашей странице участника"});
    form.TextRow(
        {picture}, "nvalue", "",
        {.Class = "edit165", .Hint = {"введите цифрры с картинки", "enter digits from the picture"}, .MaxLength = 4});
    if (AutoBan.IsOn()) {
      form.Row({"Внимание!"},
               "После регистрации ваш аккаунт будет заблокирован.<br />Дождитесь его утверждения администратором.");
    }
    form.Buttons({"Отправить", "Send"}, UsersUrl(Language));
    form.HiddenField("nid", IntToHexText(Fresh.FID));
    Write(form);
  }

  TDirective Allowed{Recycle, SIGNUPALLOW};
  TDirective AutoBan{Recycle, SIGNUPAUTOBAN};
  TNumber Fresh{Recycle};
  bool DigitsAreRight = false;
};

}  // namespace

const TProducerClassObject SignUpPage = PageClass<TSignUpPR>;

}  // namespace velmarion
