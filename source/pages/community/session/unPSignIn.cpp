#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unText.h"
#include "modules/core/unPassword.h"
#include "modules/web/panels/unAccountPanels.h"
#include "modules/web/producers/unPageProducer.h"
#include "pages/community/session/unBrowserCookie.h"
#include "pages/community/session/unNumberPicture.h"
#include "pages/community/session/unSession.h"
#include "pages/community/session/unSignInGuard.h"
#include "pages/community/unCommunityPages.h"
#include "pages/community/users/unAccount.h"

namespace velmarion {
namespace {

constexpr TText Title = {"Войти", "Sign in"};

// The sign-in form; the one in the side column posts here too.
class TSignInPR final : public TFormedPageProducer {
 public:
  using TFormedPageProducer::TFormedPageProducer;
  static constexpr auto Accepts = IsSignInPath;

 private:
  void Serve() override {
    if (IsGet()) {
      Target.FID = HexToIntDef(GetCookie(UserIdCookie), 0);
      Ask(TTab::None, "upassword");
    } else if (IsPost()) {
      SignIn();
    }
  }

  void SignIn() {
    if (!ReadId("uid", Target.FID)) return ReportPageError(*this);
    const std::string password = Trim(Param("upassword"));
    if (password.empty()) {
      return AskAgain("upassword",
                      {"Не введён пароль. Пароль обязателен.", "You did not enter password. It is necessary."});
    }

    // Whoever was signed in here is signed out, whatever comes of the attempt.
    const bool found = (!LoggedOn || RenewSession(*this, User)) && Step(IgnoreStreamEof(Executor.UserGetByID(Target)));
    if (!found) return ReportPageError(*this);
    if (!Target.Loaded) return AskAgain("uid", {"Неверный пользователь.", "Wrong username."});
    // Neither a try that is refused nor a picture read wrong costs a hash, which is slow on purpose.
    TDigits digits = TDigits::None;
    if (AnswersNumber(*this) && !SpendNumber(*this, digits)) return ReportPageError(*this);
    const std::optional<TDateTime> turn =
        digits == TDigits::Right ? Turns().Take(AnsweredNumberId(*this), Target.FID) : std::nullopt;
    TSignInTry attempt(Target.FID, GetCookie(BrowserCookieName(Target.FID)), Request.RemoteIP);
    const TSignInTry::TAnswer answer = attempt.Take(CreatedAt, digits == TDigits::Right, turn);
    if (answer.Wait > TTimeSpan::zero()) {
      if (!attempt.WantsPicture()) return Ask(TTab::Users, "upassword", WaitMessage(answer.Wait));
      switch (digits) {
        case TDigits::None: return AskWithSharedPicture("upassword", WaitMessage(answer.Wait));
        case TDigits::Unsigned: return AskWithSharedPicture("nvalue", Text(WrongDigits));
        case TDigits::Wrong: return AskForPicture("nvalue", WrongDigits);
        case TDigits::Right: return AskForPicture("upassword", WaitMessage(answer.Wait), answer.Turn);
      }
    }
    if (!CheckPassword(password, Target.FPASSCRYPT)) {
      const TText wrong = {"Неверный пароль.", "Wrong password."};
      return attempt.WantsPicture() ? AskForPicture("upassword", wrong) : AskAgain("upassword", wrong);
    }
    attempt.Succeeded();

    if (!ReplaceOldDigest(password) || !RenewSession(*this, Target)) return ReportPageError(*this);
    if (Target.FBANNED != 0) return AskAgain("upassword", {BanMessage()});
    KeepBrowser(attempt.Browser());
    EnterSite(*this, Target);
  }

  // The cookie is given again, so that it lasts a year from the last sign-in.
  void KeepBrowser(const std::optional<std::string>& name) {
    const std::string cookieName = BrowserCookieName(Target.FID);
    const std::optional<std::string> cookie =
        name ? std::optional(std::string(GetCookie(cookieName))) : MakeBrowserCookie(Target.FID);
    if (cookie) SetCookie(cookieName, *cookie);
  }

  // Signing in is the only time that the password behind an old digest is known. The row was read without the
  // accounts' lock, so only the digest is written: a ban or a name stored since then stays, and so does a new password.
  bool ReplaceOldDigest(std::string_view password) {
    if (!IsLegacyPassCrypt(Target.FPASSCRYPT)) return true;
    const std::string old = std::exchange(Target.FPASSCRYPT, HashPassword(password));
    const auto lock = LockAccounts();
    return Step(Executor.UserReplacePassCrypt(Target, old));
  }

  std::string BanMessage() const {
    const std::string ban = Text({"Ваш аккаунт заблокирован.", "Your account is banned."});
    return Target.FBANREASON.empty() ? ban
                                     : ban + Text({" Причина:<br />{}", " Reason is:<br />{}"}, Target.FBANREASON);
  }

  void Ask(TTab tab, std::string_view field, std::string message = {}) {
    const bool loaded =
        Step(Executor.DirectiveGetByID(SignUpAllowed)) && Step(Executor.UserSelectSortNMQ_R(AllRows, Users));
    if (!loaded) return ReportPageError(*this);
    RenderForm(PageTemplate, tab, field, std::move(message));
  }

  void AskAgain(std::string_view field, TText message) { Ask(TTab::Users, field, Text(message)); }

  std::string WaitMessage(TTimeSpan wait) const {
    return Text({"Слишком много неверных паролей. Попробуйте снова через {} с.",
                 "Too many wrong passwords. Try again in {} s."},
                std::chrono::ceil<std::chrono::seconds>(wait).count());
  }

  // Others at the visitor's address may have spent the account's tries, and the visitor may be its owner. The picture
  // is his own, and so is the turn that it brings when it has one.
  void AskForPicture(std::string_view field, TText message) { AskForPicture(field, Text(message)); }
  void AskForPicture(std::string_view field, const std::string& message, std::optional<TDateTime> turn = std::nullopt) {
    if (!CreateNumber(*this, Picture)) return ReportPageError(*this);
    if (turn) Turns().Give(Picture.FID, Target.FID, *turn);
    ShowsPicture = true;
    Ask(TTab::Users, field, message);
  }

  // A try that spent no picture is shown the one that the address was shown last, while nobody has spent it. Views
  // are not counted, so that a flood of held tries makes no numbers, which would replace those of others.
  void AskWithSharedPicture(std::string_view field, const std::string& message) {
    if (!ShowSharedNumber(*this, Target.FID, Picture, /*oneDrawingEach=*/false)) return ReportPageError(*this);
    ShowsPicture = true;
    Ask(TTab::Users, field, message);
  }

  void WriteTitle() override { WriteSiteTitle(Text(Title)); }
  void WriteCapBox() override { WriteHeading(Text(Title)); }

  void WriteSideBox() override {
    if (SignUpAllowed.IsOn()) WriteSignUpBox(*this);
  }

  void WriteForm() override {
    TForm form = NewForm(SignInUrl(Language));
    form.SelectRow({"Имя*", "Name*"}, "uid", UserOptions(Users, Target.FID),
                   {.Class = "edit165", .OnChange = "setFocus('m_upassword');"});
    form.PasswordRow({"Пароль*", "Password*"}, "upassword", {.Class = "edit165"});
    if (ShowsPicture) {
      AddNumberRow(form, Picture,
                   {"Чтобы войти без ожидания, введите пароль и цифры с картинки",
                    "To sign in without waiting, type the password and the digits from the picture"});
    }
    form.Row({}, SubmitButton("OK", "button100"));
    Write(form);
  }

  TDirective SignUpAllowed{Recycle, SIGNUPALLOW};
  TUsersPack Users{Recycle};
  TUser Target{Recycle};
  TNumber Picture{Recycle};
  bool ShowsPicture = false;
};

}  // namespace

const TProducerClassObject SignInPage = PageClass<TSignInPR>;

}  // namespace velmarion
