/*
 * Takes a request from admission to answer and gives pages their common tools. Process turns away
 * cut or foreign forms, signs the visitor in from the cookies, reads the silence directive and
 * only then calls the page's Serve, so the Require methods can rely on User and LoggedOn there.
 * Checks and queries go through Step, which keeps the first failure in ErrorCode; pages can chain
 * them and stop at the first false. The other methods read parameters with fallbacks, pick parts
 * out of multipart bodies and fill the response.
 */
#include "modules/web/producers/unProducer.h"

#include <algorithm>

#include "modules/core/text/unEscape.h"
#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unText.h"
#include "modules/core/unFileNames.h"
#include "modules/core/unTokens.h"
#include "modules/web/http/unOrigin.h"
#include "modules/web/producers/unOldLinkPage.h"
#include "modules/web/unPersons.h"
#include "platform/unCodePage.h"
#include "platform/unCrypt.h"

namespace velmarion {

// Members are built in the order of their declaration, so Recycle has to stay declared above
// Executor and User, which are both given it.
TProducer::TProducer(const TPageCall& call)
    : TLocalMarkup(call.Language),
      Request(call.Request),
      Response(call.Response),
      CreatedAt(call.Now),
      Executor(call.Engine, Recycle) {}

void TProducer::Process() {
  // Half a form would be stored as if it were whole.
  if (!Require(!IsPost() || !Request.BodyIsCut, TStatus::err_use_limit)) return ReportPageError(*this);
  // A page of another site can send a form here with the visitor's cookies, or sign the visitor in as somebody else.
  if (!Require(!IsPost() || IsFromOwnSite(Request), TStatus::err_invalid_session))
    return ReportPageError(*this, "not from this site: " + DescribeSender(Request));

  // On an anonymous page LoggedOn stays false, so RequireSignIn fails there whatever cookies came
  // along.
  if (!IsAnonymous()) {
    CheckSession();
    ReadSilence();
  }
  Serve();
  // In place of the error page, to which the action has sent the visitor.
  if (OldLink) ShowOldLinkPage(*this);
}

// A browser may hold several cookies of each name; any pair that matches signs the request in.
void TProducer::CheckSession() {
  const auto& cookies = Request.Cookies;
  const auto isSession = [](const TCookie& cookie) { return IsHeld(cookie, SessionCookie); };
  // Without a session cookie no claim can be proven, so the user queries are spared.
  if (std::ranges::none_of(cookies, isSession)) return;

  for (const TCookie& uid : cookies) {
    const auto id = IsHeld(uid, UserIdCookie) ? TryHexToInt(uid.Value) : std::nullopt;
    if (!id) continue;
    TUser claimed(Recycle, *id);
    const TStatus status = Executor.UserGetByID(claimed);
    // A user id with no row is not a database failure and leaves the usual reason in place; the
    // raw status still skips this cookie below.
    if (Failed(IgnoreStreamEof(status))) WhyNotSignedIn = status;
    if (Failed(status)) continue;
    // So that the user's next request has his own share, or no longer has it.
    NoteSession(claimed.FID, claimed.FSESSION, claimed.FBANNED != 0);
    if (claimed.FBANNED != 0) continue;
    LoggedOn = std::ranges::any_of(cookies, [&](const TCookie& cookie) {
      return isSession(cookie) && SameSecret(cookie.Value, claimed.FSESSION);
    });
    if (LoggedOn) {
      // The claimed user lives only for this pass of the loop, so it is copied before returning,
      // and the rights are read from the copy.
      claimed.CopyTo(User);
      IsAdmin = User.IsAdmin();
      return;
    }
  }
}

void TProducer::ReadSilence() {
  TDirective silence(Recycle, SILENCE);
  Silence = Succeeded(Executor.DirectiveGetByID(silence)) && silence.IsOn();
}

bool TProducer::Step(TStatus status) {
  // The first failure wins. After Ok, err_parse_error, Ok the results are true, false, false and
  // ErrorCode stays err_parse_error. The argument is evaluated even after a failure, so only
  // short-circuiting in the caller prevents a further query.
  if (Succeeded(ErrorCode)) ErrorCode = status;
  return Succeeded(ErrorCode);
}

bool TProducer::RequireSignIn() { return Require(LoggedOn, WhyNotSignedIn); }

// Sign-in is checked first, so that an anonymous visitor gets that reason and not the one about
// administrators.
bool TProducer::RequireAdmin() { return RequireSignIn() && Require(IsAdmin, TStatus::err_must_be_admin); }

bool TProducer::RequireAnchor() {
  const std::string_view anchor = Param(AnchorParam);
  // An empty stored anchor proves nothing; otherwise a link without an anchor could match it.
  const bool proven = LoggedOn && !User.FANCHOR.empty() && SameSecret(anchor, User.FANCHOR);
  // Only a GET qualifies, since the page shown for it offers the request again as a link. The step
  // below fails all the same, so the action is not carried out.
  OldLink = !proven && LoggedOn && IsGet() && IsAnchorOf(User.FID, anchor);
  return Require(proven, TStatus::err_invalid_session);
}

bool TProducer::RequireOwner(int userId) {
  // Stays false for an administrator who passes on somebody else's item, so callers can tell the
  // two apart.
  IsOwner = LoggedOn && User.FID == userId;
  return Require(IsOwner || IsAdmin, TStatus::err_must_be_owner);
}

bool TProducer::ReadId(std::string_view name, int& id) {
  const auto value = TryHexToInt(Param(name));
  // The value is hexadecimal: "2a" gives 42. On unreadable input the caller's variable keeps its
  // value.
  if (value) id = *value;
  return Require(value.has_value(), TStatus::err_parse_error);
}

bool TProducer::LoadTopic(TTopic& topic, int id) {
  topic.FID = id;
  // An id of 0 stands for no topic and passes without a query. A missing row passes too, so
  // callers have to look at Loaded.
  return id == 0 || Step(IgnoreStreamEof(Executor.TopicGetByID(topic)));
}

bool TProducer::LoadOwnWatch(const TTopic& topic) {
  topic.Watch->FTOPICID = topic.FID;
  topic.Watch->FAUTHORID = User.FID;
  // The query runs only for a loaded topic and a signed-in user; otherwise the step passes with
  // just the keys set.
  return !topic.Loaded || !LoggedOn || Step(IgnoreStreamEof(Executor.TopicWatchGetByTIDAID(*topic.Watch)));
}

int TProducer::ReadHex(std::string_view name, int fallback) const { return HexToIntDef(Param(name), fallback); }

std::string TProducer::ReadText(std::string_view name, size_t limit) const {
  return MakeStoredText(Param(name), limit);
}

// Hexadecimal as well: "1a" is page 26. Zero and negative numbers become 1, but there is no upper
// bound here.
int TProducer::ReadPageNumber() const { return std::max(ReadHex("sh", 1), 1); }

TSubView TProducer::ReadSubView(TSubView fallback) const {
  return static_cast<TSubView>(ReadHex("smt", static_cast<int>(fallback)));
}

TListContext TProducer::ReadContext(std::string_view name, TListContext fallback) const {
  const auto context = static_cast<TListContext>(ReadHex(name, static_cast<int>(fallback)));
  return GetContextGroup(context) == GetContextGroup(fallback) ? context : fallback;
}

// Reads the parameter twice: first to find which collection the code belongs to, then with that
// collection's default as the fallback, so a code outside the default's group gives the default.
TListContext TProducer::ReadProblemContext() const {
  const auto asked = static_cast<TListContext>(ReadHex("ps", static_cast<int>(TListContext::SectionByPrefix)));
  return ReadContext("ps", CollectionKindOf(asked).DefaultContext);
}

void TProducer::ParseMultipartFields() {
  for (const TFormPart& part : SplitMultipart(Request.FormParams)) {
    if (part.FileName.empty()) Request.Params.SetValue(part.Name, part.Value);
  }
}

TFormPart TProducer::ParseMultipartFile(std::string_view name) const {
  TFormPart last;
  for (const TFormPart& part : SplitMultipart(Request.FormParams)) {
    // The last part of that name wins, whereas GetCookie returns the first match.
    if (part.Name == name) last = part;
  }
  return last;
}

TFormPart TProducer::ReadTextOrFile(std::string_view textName, std::string_view fileName, TText typedName) const {
  TFormPart part = ParseMultipartFile(TakesFile() ? fileName : textName);
  // Some browsers send a whole path with an upload, so only its last component is kept.
  part.FileName = TakesFile() ? ExtractFileName(part.FileName) : typedName.In(Language);
  return part;
}

std::string_view TProducer::GetCookie(std::string_view name) const {
  const auto found =
      std::ranges::find_if(Request.Cookies, [&](const TCookie& each) { return SameText(each.Name, name); });
  return found == Request.Cookies.end() ? std::string_view() : found->Value;
}

void TProducer::SetCookie(std::string_view name, std::string_view value) {
  Response.Cookies.push_back({{std::string(name), std::string(value)}, CreatedAt.PlusYears(1)});
}

void TProducer::WriteLine(std::string_view text) { Response.Content.append(text).append(CrLf); }

void TProducer::Send(std::string_view contentType) {
  Response.ResponseNo = THttpStatus::Ok;
  Response.ContentType = contentType;
  Response.Date = CreatedAt;
  // An expiry in the past marks the answer as stale at once, also for caches that do not know
  // Cache-Control.
  Response.Expires = Response.LastModified = CreatedAt.PlusYears(-1);
  Response.Pragma = "no-cache";
  Response.CacheControl = "no-store, no-cache, must-revalidate";
}

// Addresses are kept escaped for use in markup, while a header needs the plain form.
void TProducer::Redirect(std::string_view url) { Response.Redirect(HtmlDecode(url)); }

std::string MakeStoredText(std::string_view typed, size_t limit) {
  // The limit applies to the escaped text, where a single "<" takes four characters.
  return HtmlEncodeMax(Trim(TrimTrailingDot(typed)), limit);
}

}  // namespace velmarion
