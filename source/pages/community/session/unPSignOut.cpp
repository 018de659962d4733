#include "modules/web/producers/unPageProducer.h"
#include "pages/community/session/unSession.h"
#include "pages/community/unCommunityPages.h"
#include "platform/unCrypt.h"

namespace velmarion {
namespace {

constexpr TText Title = {"Выход", "Sign out"};

// Ends the session. The user id cookie stays, so that the sign-in forms offer the same user next time. Signing out
// must work from every tab, yet no other site may do it unasked: a link without the user's present anchor, from an
// old page or from elsewhere, asks first. The form that asks posts here, which only a page of the site can do.
class TSignOutPR final : public TFormedPageProducer {
 public:
  using TFormedPageProducer::TFormedPageProducer;
  static constexpr auto Accepts = IsSignOutPath;

 private:
  void Serve() override {
    if (!IsGet() && !IsPost()) return;

    if (LoggedOn) {
      const bool proven = IsPost() || (!User.FANCHOR.empty() && SameSecret(Param(AnchorParam), User.FANCHOR));
      if (!proven) return AskFirst();
      if (!RenewSession(*this, User)) return ReportPageError(*this);
      SetCookie(SessionCookie, DeletedCookieValue);
      SetCookie(AnchorCookie, DeletedCookieValue);
    }
    Redirect(IndexUrl(Language));
  }

  void AskFirst() {
    RenderForm(PageTemplate, TTab::None, {},
               Text({"Вы вошли как {}. Ссылка на выход пришла со страницы, открытой до того, как вы снова вошли на "
                     "сайт, или не с этого сайта. Чтобы выйти, нажмите кнопку.",
                     "You are signed in as {}. The sign-out link came from a page that was opened before you signed "
                     "in again, or from another site. Press the button to sign out."},
                    User.FNAME));
  }

  void WriteTitle() override { WriteSiteTitle(Text(Title)); }
  void WriteCapBox() override { WriteHeading(Text(Title)); }

  void WriteForm() override {
    TForm form = NewForm(SignOutUrl.Form(Language));
    form.Row({}, SubmitButton(Text(Title), "button100"));
    Write(form);
  }
};

}  // namespace

const TProducerClassObject SignOutPage = PageClass<TSignOutPR>;

}  // namespace velmarion
