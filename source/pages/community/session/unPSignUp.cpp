/*
 * Serves the sign-up form and creates the account it describes. Serve reads the two directives,
 * spends the picture's digits on a POST and fetches a picture for the form, then either draws the
 * form or hands over to SignUp. SignUp fills Edited from the request, checks it and stores it. The
 * AutoBan directive decides whether the new user enters the site at once or goes to the sign-in
 * page.
 */
#include "modules/core/text/unText.h"
#include "pages/community/session/unNumberPicture.h"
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
    // This directive is read before anything else, so while sign-up is off no picture is spent or
    // fetched.
    if (!Step(Executor.DirectiveGetByID(Allowed))) return ReportPageError(*this);
    if (!Allowed.IsOn()) return;  // silent: Apache answers

    // The form is shown the picture that the address was shown last, so that views of it store no more.
    const bool ready = Step(Executor.DirectiveGetByID(AutoBan)) && (IsGet() || SpendNumber(*this, Digits)) &&
                       ShowSharedNumber(*this, SignUpForm, Fresh, /*oneDrawingEach=*/true);
    if (!ready) return ReportPageError(*this);
    IsGet() ? RenderForm(PageTemplate, TTab::Users, "uname") : SignUp();
  }

  void SignUp() {
    PrepareAccount(Edited, CreatedAt);
    SetUserName(Edited, ReadText("uname"));
    ReadContacts(TContacts::All);
    // Edited is filled before the checks run; WriteForm reads the name from it, so a form drawn
    // after this shows what was typed.
    Edited.FIPADDRESS = Request.RemoteIP;
    Edited.FBANNED = AutoBan.IsOn();
    Edited.FBANREASON =
        TextIf(AutoBan.IsOn(), "Дождитесь утверждения вашего аккаунта<br />Wait for your account to be approved");

    // The checks stop at the first failure and CreateAccount stands last, so no row is made for a
    // form that fails one of them.
    const bool created = CheckNameGiven() && CheckPasswords() &&
                         Check(Digits == TDigits::Right, "nvalue", WrongDigits, TTab::None) && CreateAccount();
    if (!created) return;
    if (!AutoBan.IsOn()) return EnterSite(*this, Edited);
    // A blocked account gets only the cookie with its id, without the session and anchor cookies
    // that EnterSite sets.
    SetUserIdCookie(*this, Edited);
    Redirect(SignInUrl(Language));
  }

  void WriteTitle() override { WriteSiteTitle(Text(Title)); }
  void WriteCapBox() override { WriteHeading(Text(Title), {UserListLink(*this)}); }

  void WriteForm() override {
    TForm form = NewForm(SignUpUrl(Language));
    form.TextRow({"Имя*", "Name*"}, "uname", Edited.FNAME,
                 {.Class = "edit165", .Hint = {"рекомендуется имя и фамилия<br />"}});
    AddPasswords(form, {"Пароль*", "Password*"});
    AddContacts(form, TContacts::All, {"будет показан на вашей странице участника"});
    AddNumberRow(form, Fresh);
    if (AutoBan.IsOn()) {
      form.Row({"Внимание!"},
               "После регистрации ваш аккаунт будет заблокирован.<br />Дождитесь его утверждения администратором.");
    }
    form.Buttons({"Отправить", "Send"}, UsersUrl(Language));
    Write(form);
  }

  TDirective Allowed{Recycle, SIGNUPALLOW};
  TDirective AutoBan{Recycle, SIGNUPAUTOBAN};
  TNumber Fresh{Recycle};
  // Stays None on a GET; SpendNumber sets it on a POST, before SignUp compares it.
  TDigits Digits = TDigits::None;
};

}  // namespace

const TProducerClassObject SignUpPage = PageClass<TSignUpPR>;

}  // namespace velmarion
