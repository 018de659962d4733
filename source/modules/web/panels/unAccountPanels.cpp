/*
 * Writes the side boxes through which visitors sign in, sign up and manage accounts, and those
 * through which administrators manage users. A box function fills a TSideBox and writes it to the
 * page at once, so the order of the calls is the order of the boxes. WriteAccountBox chooses
 * between the sign-in form and the visitor's own box by page.LoggedOn. Some functions return
 * without writing when their box does not apply, so callers need not repeat those checks.
 */
#include "modules/web/panels/unAccountPanels.h"

#include "modules/core/text/unNumbers.h"
#include "modules/web/panels/unSideBox.h"

namespace velmarion {
namespace {

constexpr TText ChangeNameCaption = {"Сменить имя участника", "Change user name"};

void WriteSignInBox(TProducer& page, const TUsersPack& users) {
  // The cookie is read as hex because UserOptions writes the ids in hex, with 0 as the fallback.
  // Choosing a name moves the focus to sgr_upassword, so that id has to stay the same as the id of
  // the password field below.
  const std::string names = Tag("select", Options(UserOptions(users, HexToIntDef(page.GetCookie(UserIdCookie), 0))),
                                R"( id="sgr_uid" name="uid" class="edit165" onChange="setFocus('sgr_upassword');")");
  const std::string hint =
      page.Icon("help.png", TLocalMarkup::NarrowIcon, "откройте список и набирайте на клавиатуре", HelpCursor);
  constexpr std::string_view Password =
      R"(<input id="sgr_upassword" name="upassword" class="edit165" type="password" value="" maxlength="20" />)";

  TTable fields(R"( class="plaintext" width="100%" cellspacing="0" cellpadding="0" border="0")");
  // The whole form is one cell: Join puts line breaks between the name caption, the list with its
  // hint, the password caption, and the input with its button.
  fields.Row({Join(LineBreak, {page.Text({"Имя", "Name"}), names + "&nbsp;" + hint, page.Text({"Пароль", "Password"}),
                               std::string(Password) + SubmitButton("OK", "button60")})});
  TSideBox(page, {"Вход", "Sign in"}, TSideBox::TTitle::Heading)
      .Add(Tag("form", fields.Html(),
               fmt::format(R"( method="post" action="{}" autocomplete="off")", SignInUrl(page.Language))))
      .Write();
}

void WriteOwnAccountBox(TProducer& page) {
  const TUser& user = page.User;
  TSideBox box(page, {user.FNAME});
  // An administrator gets the link to the directives here, and none of the three counters below.
  if (page.IsAdmin) box.Line(Link(DirectiveUrl(page.Language), page.Text({"Директивы сервера", "Server directives"})));
  box.Line(Link(GuideUrl(user, TListContext::UsersByAccepts, {}, page.Language),
                page.Text({"Страница участника", "User's own page"})));
  if (!page.IsAdmin) {
    box.Line(page.Text({"Решено задач: {}", "Problems solved: {}"}, user.FACCEPTSCOUNT));
    box.Line(page.Text({"Всего попыток: {}", "Total submissions: {}"}, user.FATTEMPTSCOUNT));
    box.Line(page.Text({"Неудачных попыток: {}", "Rejected submissions: {}"}, user.FREJECTSCOUNT));
  }
  // The sign-out address is made for the signed-in user, so page.User has to be filled before this
  // box is written.
  box.Line(Link(SignOutUrl(page.User, page.Language), page.Text({"Выход", "Sign out"}))).Write();
}

}  // namespace

std::vector<TOption> UserOptions(const TUsersPack& users, int selectedId) {
  std::vector<TOption> options;
  // The pack is walked twice, first for participants and then for administrators, and each group
  // keeps the order of the pack. With an administrator A followed by participants B and C, the
  // options come out as B, C, A.
  for (const bool administrators : {false, true}) {
    for (const TUser& user : users) {
      if (user.IsAdmin() == administrators)
        options.push_back({IntToHexText(user.FID), user.FNAME, user.FID == selectedId});
    }
  }
  return options;
}

// The links carry fixed languages instead of page.Language, so either one can be followed from a
// page in the other language.
void WriteLanguageBox(TProducer& page) {
  TSideBox(page, {"Язык / Language"})
      .LinkItem(IndexUrl(TLanguage::Russian), {"Русский / Russian"})
      .LinkItem(IndexUrl(TLanguage::English), {"Английский / English"})
      .Write();
}

// Any visitor can open this box, so it names the settings and not what they hold.
void WriteFirstRunBox(TProducer& page) {
  // Puts the account name and the setting's name, set as code, into the two places of the phrase.
  const auto account = [&](std::string_view name, std::string_view setting) {
    return page.Text({"{} / настройка {} в velmarioncfg.xml", "{} / the setting {} in velmarioncfg.xml"}, name,
                     Tag("code", setting));
  };
  TSideBox(page, {"Первый запуск?", "First run?"})
      .Line(page.Text({"Имя / пароль пользователя:", "User name / password:"}))
      .Line(account("User01", "InitialUserPassword"))
      .Line(page.Text({"Имя / пароль администратора:", "Administrator name / password:"}))
      .Line(account("Admin", "InitialAdminPassword"))
      .Add(LineBreak)
      .Line(page.Text({"Это пароли по умолчанию. Рекомендуется сменить их как можно скорей.",
                       "These are passwords by default. Change them as soon as possible."}))
      .Write();
}

void WriteAccountBox(TProducer& page, const TUsersPack& users) {
  // An empty pack suppresses the signed-in visitor's box too, since it is checked before LoggedOn.
  // A page that wants either box has to load the users first.
  if (users.Empty()) return;
  page.LoggedOn ? WriteOwnAccountBox(page) : WriteSignInBox(page, users);
}

void WriteSignUpBox(TProducer& page) {
  if (page.LoggedOn) return;
  TSideBox(page, {"Регистрация", "Sign up"}, TSideBox::TTitle::Heading)
      .Add(page.Text({"На этом сервере доступна свободная регистрация. "
                      "Для отправки решений задач и участия в турнирах, нужно {}.",
                      "You can {} on this server."},
                     Link(SignUpUrl(page.Language), page.Text({"зарегистрироваться", "sing up"}))))
      .Write();
}

void WriteChangeNameBox(TProducer& page) {
  // A nonzero FMODERATED means that the name can no longer be changed by its owner.
  // WriteUserOwnBox tests the same field but then explains the refusal, whereas this box is left
  // out.
  if (page.User.FMODERATED != 0) return;
  // The name field starts empty and the present name stands in the text above it. The form posts
  // to the same address to which the change-name links of the other boxes lead.
  const std::string fields =
      page.Text({"Вы можете сменить имя {}<br />", "You can change name {}<br />"}, page.User.FNAME) +
      R"(<input id="snc_uname" name="uname" class="edit165" type="text" value="" maxlength="70" />)" +
      SubmitButton(page.Text({"Сменить", "Change"}), "button60");
  TSideBox(page, {"Сменить имя", "Change name"})
      .Add(Tag("form", fields,
               fmt::format(R"( class="light" method="post" action="{}" autocomplete="off")",
                           UserProps3Url(page.User, page.Language))))
      .Write("light");
}

void WriteUserListAdminBox(TProducer& page) {
  TSideBox(page, AdminBoxTitle)
      .LinkItem(UserCreateUrl(page.Language), {"Внести участника", "Create user"})
      .LinkItem(UserListCsvUploadUrl(page.Language), {"Загрузить список участников", "Upload user list"})
      .Write();
}

// Two users meet here: page.User is whoever is signed in, and user is the account being managed.
// The delete address needs both, in that order.
void WriteUserAdminBox(TProducer& page, const TUser& user) {
  TSideBox(page, AdminBoxTitle)
      .LinkItem(UserProps3Url(user, page.Language), ChangeNameCaption)
      .LinkItem(UserProps4Url(user, page.Language), {"Редактировать данные (админ)", "Edit data (admin)"})
      .DeleteItem(UserDeleteUrl(page.User, user, page.Language), {"Удалить участника", "Delete user"},
                  {"Удалить участника ", "Sure to delete user "}, user.FNAME)
      .Write();
}

void WriteUserOwnBox(TProducer& page, const TUser& user) {
  TSideBox box(page, UserBoxTitle);
  box.LinkItem(UserProps1Url(user, page.Language), {"Редактировать данные ", "Edit data "});
  box.LinkItem(UserProps2Url(user, page.Language), {"Сменить пароль ", "Change password "});
  // The user may follow the link while FMODERATED is 0. After that the caption stays in its place,
  // but clicking it only shows the reason.
  if (user.FMODERATED == 0) {
    box.LinkItem(UserProps3Url(user, page.Language), ChangeNameCaption);
  } else {
    box.RefusedItem(ChangeNameCaption, {"Повторно сменить имя может только администратор.",
                                        "Only administrator can change the name second time."});
  }
  box.Write();
}

}  // namespace velmarion
