/*
 * Turns the status code in a URL into a page that explains it in the visitor's language. Serve
 * rebuilds the full code from the low 16 bits of `err` and keeps it in ShownCode, and WriteMainBox
 * prints what Explanation finds for it. Explanation searches the table of fixed messages first,
 * then tries the cases that need a test or a value filled in, and ends with a general text for
 * whatever is left. The page's own code takes its texts from constants and the configuration and
 * runs no query.
 */
#include "modules/core/text/unEscape.h"
#include "modules/core/text/unNumbers.h"
#include "modules/core/unConfiguration.h"
#include "modules/database/unEngine.h"
#include "modules/web/producers/unPageProducer.h"
#include "pages/community/unCommunityPages.h"

namespace velmarion {
namespace {

using enum TStatus;

constexpr TText Title = {"Внимание!", "Warning!"};

// Shared by two codes, ISC_STREAM_EOF and err_not_found. Like the three texts after it, it must be
// a constant defined before the table, whose constant initialiser uses it.
constexpr TText NotFound = {"Запрошенная страница не найдена.<br />Возможно, страница удалена.",
                            "Requested page not found.<br />Probably, the page has been deleted."};
// Serves the plain and the quiet code alike. The table also borrows its English half for the
// download code, whose Russian text says more.
constexpr TText MustSignIn = {"Для просмотра страницы нужно авторизоваться.",
                              "You must be signed in to view this page."};
// The messages are HTML, which is why the apostrophe can be an entity here; a plain value must be
// encoded before it is put into one.
constexpr TText MustBeOwner = {"Вы должны быть владельцем для просмотра страницы.",
                               "To view this page you must be it&#39;s owner."};
constexpr TText NoCookies = {
    "Похоже, в вашем браузере отключена поддержка cookies. Из-за этого некоторые функции недоступны.",
    "Support of cookies seems to turned off in your browser. Some functions are not available."};

// Holds the codes whose text needs nothing filled in. Explanation compares them from the top, so
// if a code stood in two rows only the first would be shown.
constexpr struct {
  TStatus Code;
  TText Message;
} FixedMessages[] = {
    {ISC_NO_PRIV, {"Нехватает прав доступа к файлу базы данных.", "No privileges to access database file."}},
    {ISC_STREAM_EOF, NotFound},
    {ISC_LOGIN,
     {"Неверный пароль доступа к базе данных.<br />Выясните ваш <code>SYSDBA</code>-пароль из файла "
      "<code>/opt/firebird/SYSDBA.password</code>. Исправьте файл <code>velmarioncfg.xml</code>.",
      "Wrong database password.<br />Learn your <code>SYSDBA</code> password from "
      "<code>/opt/firebird/SYSDBA.password</code> file. Fix <code>velmarioncfg.xml</code> file."}},
    {err_not_initialized, {"Ошибка при инициализации.", "Initialization error."}},
    {err_parse_error, {"Запрос не разобран.", "Request not parsed."}},
    {err_ids_mismatch,
     {"Запрошенная страница не найдена.<br />Неверно введён адрес в URL-строке браузера или страница удалена.",
      "Requested page not found.<br />Probably, the URL is incorrect or the page has been deleted."}},
    {err_must_be_logged_on, MustSignIn},
    {err_must_be_logged_on_quiet, MustSignIn},
    {err_must_be_logged_on_download,
     {"Для просмотра страницы нужно авторизоваться.<br /><b>Внимание!</b> Не пользуйтесь сторонними программами "
      "для загрузки этого файла.<br />Пользуйтесь браузером, в котором вы авторизовались.",
      MustSignIn.En}},
    {err_must_be_owner, MustBeOwner},
    {err_must_be_owner_quiet, MustBeOwner},
    {err_must_be_admin,
     {"Вы должны быть администратором для просмотра страницы.", "You must be an administrator to view this page."}},
    {err_invalid_session,
     {"Ссылка или форма пришла не с этого сайта или устарела. Откройте страницу сайта заново и повторите действие.",
      "The link or form did not come from this site, or it is out of date. Open the site's page again and repeat the "
      "action."}},
    {err_use_limit, {"Лимит исчерпан.", "Limit exceeded."}},
    {err_no_javascript,
     {"Похоже, в вашем браузере отключена поддержка JavaScript. Из-за этого некоторые функции недоступны.",
      "Support of JavaScript seems to be turned off in your browser. Some functions are not available."}},
    {err_no_cookies, NoCookies},
    {err_no_cookies_quiet, NoCookies},
    {err_overload_limit,
     {"Для защиты сайта от перегрузки установлен лимит.<br />Это действие вы сможете повторить через несколько минут.",
      "A limit exists to protect the site.<br />You can retry in few minutes."}},
    {err_topic_not_empty,
     {"Нельзя удалить непустую тему. Сначала удалите из неё все реплики.",
      "Cannot delete non-empty topic. Delete all posts from it first."}},
    {err_not_found, NotFound},
    {err_no_file_included,
     {"Файл/текст пуст или необходимый файл не выбран.", "File/text is empty, or required file was not chosen."}},
    {err_no_compiler_set,
     {"Не выбран компилятор / язык программирования.", "Compiler / programming language was not chosen."}},
    {ERR_NO_ZLIBWAPI_LIB,
     {"Не найдена библиотека ZLib (zlibwapi.dll / libzwapi.so).",
      "ZLib library (zlibwapi.dll / libzwapi.so) not found."}},
};

// Chosen by the test IsLostConnection instead of by comparing one code, so it has no row in the
// table.
constexpr TText DatabaseDown = {
    "База данных недоступна или отключена. Попробуйте открыть страницу позже.<br /><br />\r\n"
    "Вероятно, firebird не работает. Если вы администратор, запустите<br />"
    "/opt/firebird/bin/fbserver (или другой путь в вашем случае).",
    "Database unavailable or shut down. Try to open the page later.<br /><br />\r\n"
    "Probably, firebird is not running. If you are administrator, launch<br />"
    "/opt/firebird/bin/fbserver (or another path in your case)."};

// The braces take the path of the database file from the configuration. Both languages need them,
// or one would lose the path.
constexpr TText DatabaseFileUnreadable = {
    "Ошибка доступа к файлу базы данных:<br/>{}<br />"
    "Убедитесь в его наличии и проверьте<br />правильность пути в файле velmarioncfg.xml.",
    "IO error while connecting to DB:<br/>{}<br />"
    "Ensure if it exists and check if<br />it's path is correct in velmarioncfg.xml file."};

// The braces take a link that OutsideLink has built, so that argument is not encoded again.
constexpr TText NoClientLibrary = {
    "Не найдена клиентская библиотека Firebird (fbclient.dll).<br /><br />\r\n"
    "Velmarion не может найти клиентскую библиотеку Firebird 2.1 Embedded (файл fbclient.dll). "
    "Эта библиотека должна находиться в папке <code>bin</code> директории установки Velmarion. "
    "Переустановите Velmarion или скачайте недостающую библиотеку с {}.",
    "Firebird client library (fbclient.dll) not found.<br /><br />\r\n"
    "Velmarion cannot locate Firebird 2.1 Embedded client library (fbclient.dll file). "
    "This library must be located in <code>bin</code> directory. "
    "Reinstall Velmarion or download required library from {}."};

// The last resort, for a code that neither the table nor the later tests explain.
constexpr TText CoreError = {
    "Произошла внутренняя ошибка. Пожалуйста, запакуйте вашу директорию установки Velmarion и отправьте {}.",
    "Core error occured. Please, archive your Velmarion directory and send via e-mail to {}."};

// Explains one status code. It must work while the database does not.
class TErrorPR final : public TPageProducer {
 public:
  using TPageProducer::TPageProducer;
  static constexpr auto Accepts = IsErrorPath;

 private:
  void Serve() override {
    if (!IsGet()) return;
    // Only the low 16 bits count and the upper half is fixed: 14A gives 0x1400014A, and 1014A
    // gives the same. If the parameter cannot be read as hexadecimal, ShownCode keeps its first
    // value and the page is drawn all the same.
    if (const auto lowHalf = TryHexToInt(Param("err")))
      ShownCode = static_cast<TStatus>(0x14000000 | (*lowHalf & 0xFFFF));
    Render(PageTemplate);
  }

  std::string Explanation() const {
    // The binding takes the struct's members in their order, so Code must stay before Message.
    for (const auto& [code, message] : FixedMessages) {
      if (code == ShownCode) return Text(message);
    }
    if (IsLostConnection(ShownCode)) return Text(DatabaseDown);
    // The path is plain text, so it is encoded before it goes into the HTML; otherwise a character
    // such as & in it could be read as markup.
    if (ShownCode == ISC_IO_ERROR) return Text(DatabaseFileUnreadable, HtmlEncode(Configuration.DatabaseFile));
    if (ShownCode == ERR_NO_FIREBIRD_LIB) return Text(NoClientLibrary, OutsideLink("https://firebirdsql.org/"));
    return Text(CoreError, Link(AboutUrl(Language), Text({"разработчику", "developer"})));
  }

  void WriteTitle() override { Write(Tag("title", Text(Title))); }
  void WriteCapBox() override { WriteHeading(Text(Title)); }

  void WriteMainBox() override {
    WriteParagraph(Explanation());
    WriteParagraph("<br /><hr />");
  }

  // No row of the table has the code Ok, so a page without a readable `err` goes on to the tests
  // after it.
  TStatus ShownCode = Ok;
};

}  // namespace

const TProducerClassObject ErrorPage = PageClass<TErrorPR>;

}  // namespace velmarion
