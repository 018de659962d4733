#pragma once

#include <string>
#include <string_view>

#include "modules/core/unData.h"
#include "modules/database/unExecutor.h"
#include "modules/web/http/unMultipart.h"
#include "modules/web/http/unRequest.h"
#include "modules/web/http/unResponse.h"
#include "modules/web/markup/unLocalMarkup.h"
#include "modules/web/producers/unProducerClassObject.h"
#include "modules/web/urls/unCollectionKind.h"
#include "modules/web/urls/unUrls.h"

namespace velmarion {

constexpr std::string_view UserIdCookie = "velmarionuid";
constexpr std::string_view SessionCookie = "velmarionsession";
constexpr std::string_view AnchorCookie = "velmarionanchor";
constexpr std::string_view DeletedCookieValue = "deleted";

// How long a typed text may be once it is escaped.
constexpr size_t ShortTextLimit = 80;

// What the dispatcher hands to a page.
struct TPageCall {
  TIdHTTPRequestInfoFromApache& Request;
  TIdHTTPResponseInfoFromApache& Response;
  TLanguage Language;
  TEngine& Engine;
  TDateTime Now;
};

// The base of every page: one object for one request, on that request's thread, owning all that the page loads.
// A step returns whether the page may go on, and leaves the reason in ErrorCode when it may not. A page that then
// returns without ReportPageError has given no answer, and Apache gives its own.
class TProducer : public TLocalMarkup {
 public:
  explicit TProducer(const TPageCall& call);
  virtual ~TProducer() = default;

  // Finds out who is asking, then serves.
  void Process();

  bool IsGet() const { return Request.Command == "GET"; }
  bool IsPost() const { return Request.Command == "POST"; }

  // Steps.
  [[nodiscard]] bool Step(TStatus status);
  [[nodiscard]] bool Require(bool condition, TStatus otherwise) { return Step(condition ? TStatus::Ok : otherwise); }
  [[nodiscard]] bool RequireSignIn();
  [[nodiscard]] bool RequireAdmin();
  // An action, a GET that changes data, first proves that it follows a link that the site wrote for the signed-in
  // user: it carries the user's anchor, which no other site can know. A link with an anchor that the user held in an
  // earlier session comes from an old page of the user's own: it does nothing either, but the user is asked whether to
  // do it after all, and not sent to the error page.
  [[nodiscard]] bool RequireAnchor();
  // Whether RequireAnchor found a link from an old page of the user's own.
  bool CameByOldLink() const { return OldLink; }
  // Sets IsOwner. An administrator passes too.
  [[nodiscard]] bool RequireOwner(int userId);
  [[nodiscard]] bool ReadId(std::string_view name, int& id);
  // Both set the link's key first. A row that is not there stays unloaded and is no failure.
  [[nodiscard]] bool LoadTopic(TTopic& topic, int id);
  [[nodiscard]] bool LoadOwnWatch(const TTopic& topic);

  // Parameters, each with its default for what is missing or unreadable.
  std::string_view Param(std::string_view name) const { return Request.Params.Value(name); }
  int ReadHex(std::string_view name, int fallback) const;
  bool IsChecked(std::string_view name) const { return Param(name) == "yes"; }
  // As it is stored: trimmed, without a final full stop, escaped and cut.
  std::string ReadText(std::string_view name, size_t limit = ShortTextLimit) const;
  int ReadPageNumber() const;
  TSubView ReadSubView(TSubView fallback) const;
  // A code of the same group as `fallback`.
  TListContext ReadContext(std::string_view name, TListContext fallback) const;
  // A code of any list of problems.
  TListContext ReadProblemContext() const;

  // Adds the fields of a multipart body to the parameters; uploaded files stay out of them.
  void ParseMultipartFields();
  // A part of a multipart body, empty when there is none; its views last as long as the request.
  TFormPart ParseMultipartFile(std::string_view name) const;
  // For a form with TextOrFileRows, after ParseMultipartFields: which of the two the visitor chose, and that part.
  // A file comes with its bare name, a typed text with `typedName`.
  bool TakesFile() const { return Param("take") == "file"; }
  TFormPart ReadTextOrFile(std::string_view textName, std::string_view fileName, TText typedName = {}) const;

  std::string_view GetCookie(std::string_view name) const;
  void SetCookie(std::string_view name, std::string_view value);

  // Answers.
  void Write(std::string_view text) { Response.Content += text; }
  void WriteLine(std::string_view text);
  // Makes the response a success that nobody may cache.
  void Send(std::string_view contentType);
  void Redirect(std::string_view url);
  // The error page without a line in the log.
  void Refuse(TStatus status) { Redirect(ErrorUrl(status, Language)); }

  TIdHTTPRequestInfoFromApache& Request;
  TIdHTTPResponseInfoFromApache& Response;
  const TDateTime CreatedAt;
  TStatus ErrorCode = TStatus::Ok;

  TRecycle Recycle;
  TExecutor Executor;

  TUser User{Recycle};  // empty unless LoggedOn
  bool LoggedOn = false;
  bool IsAdmin = false;
  bool IsOwner = false;
  bool Silence = false;  // a contest is on, and some things are kept from participants

 protected:
  virtual void Serve() = 0;
  // Pages that hand out files look neither at the session nor at the database.
  virtual bool IsAnonymous() const { return false; }

 private:
  void CheckSession();
  void ReadSilence();

  // Somebody whose session could not be looked up is told of the database, not sent to sign in.
  TStatus WhyNotSignedIn = TStatus::err_must_be_logged_on;
  bool OldLink = false;
};

// The stored form of a typed text.
std::string MakeStoredText(std::string_view typed, size_t limit = ShortTextLimit);

// Logs the page's ErrorCode with its request, unless the code is a quiet one, and sends the visitor to the error page.
void ReportPageError(TProducer& page, std::string_view note = {});

}  // namespace velmarion
