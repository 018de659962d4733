/*
 * Takes a picture's number from its making to its one answer. CreateNumber stores the row,
 * AddNumberRow puts its id and signature into a form, and SpendNumber gets them back with the
 * digits typed. ShowSharedNumber first tries the number that ShownPictures remembers for the
 * address. The row's address field has a second use: SpendNumber puts a token there to claim the
 * row.
 */
#include "pages/community/session/unNumberPicture.h"

#include <fmt/format.h>

#include <limits>
#include <optional>
#include <string>

#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unText.h"
#include "modules/core/unSiteKey.h"
#include "modules/core/unStatus.h"
#include "modules/core/unTokens.h"
#include "modules/web/urls/unUrls.h"
#include "pages/community/session/unSignInGuard.h"
#include "platform/unCrypt.h"

namespace velmarion {
namespace {

constexpr size_t SignatureDigits = 32;

std::optional<std::string> Signature(int numberId) {
  return SiteKey().Sign("number", fmt::format("{:x}", numberId), SignatureDigits);
}

// Without a signature to compare with, no number counts as signed.
bool IsSigned(const TProducer& page, int numberId) {
  const std::optional<std::string> signature = Signature(numberId);
  return signature && SameSecret(*signature, page.Param("nsign"));
}

}  // namespace

bool CreateNumber(TProducer& page, TNumber& number) {
  number.FCREATED = page.CreatedAt;
  number.FIPADDRESS = page.Request.RemoteIP;
  number.FVALUE = MakeNumberCode();
  return page.Step(page.Executor.NumberCreate(number, MostUnanswered));
}

bool ShowSharedNumber(TProducer& page, int whose, TNumber& number, bool oneDrawingEach) {
  TShownPictures& shown = ShownPictures();
  const std::string& address = page.Request.RemoteIP;
  // Without `oneDrawingEach` the limit is the largest int, so in practice views do not use the
  // number up.
  const int views = oneDrawingEach ? MostShowings : std::numeric_limits<int>::max();
  if (const std::optional<int> last = shown.ShowAgain(whose, address, views)) {
    number.FID = *last;
    // The remembered row may be deleted by now. That is no failure: Loaded is then false and a
    // fresh number is made.
    if (!page.Step(IgnoreStreamEof(page.Executor.NumberGetByID(number)))) return false;
    // The address also differs once a request has claimed the row with its token. With
    // MostShowings at 3, a number drawn three times is no longer offered.
    const bool usable = number.Loaded && number.FIPADDRESS == address && number.FTRIESCOUNT < MostShowings &&
                        number.FCREATED > page.CreatedAt - NumberLifetime;
    if (usable) return true;
  }
  if (!CreateNumber(page, number)) return false;
  // Only now is there an id to remember, and later calls for the same `whose` and address start
  // from it.
  shown.Remember(whose, address, number.FID);
  return true;
}

bool AnswersNumber(const TProducer& page) { return !page.Param("nid").empty(); }
// An id that cannot be read becomes -1.
int AnsweredNumberId(const TProducer& page) { return HexToIntDef(page.Param("nid"), -1); }

// Of all requests that try to put a token in the place of the number's address, one succeeds, and deletes the row.
bool SpendNumber(TProducer& page, TDigits& digits) {
  TNumber number(page.Recycle, AnsweredNumberId(page));
  digits = TDigits::Unsigned;
  // A number that is not there is an error as it always was, unless a form of the site showed it: it was answered
  // since, or grew too old.
  if (!IsSigned(page, number.FID)) return page.Step(page.Executor.NumberGetByID(number));
  const std::string token = MakeSessionToken();
  // The row is read again after the attempt to claim it, since only its address field tells
  // whether this request's token got there.
  if (!page.Step(page.Executor.NumberCatch(number, page.Request.RemoteIP, token)) ||
      !page.Step(IgnoreStreamEof(page.Executor.NumberGetByID(number))))
    return false;
  const bool caught = number.Loaded && number.FIPADDRESS == token;
  // Deleted before the digits are compared, so a wrong answer spends the number as well.
  if (caught && !page.Step(page.Executor.NumberDelete(number))) return false;
  const bool right =
      caught && number.FVALUE == Trim(page.Param("nvalue")) && number.FCREATED > page.CreatedAt - NumberLifetime;
  // Wrong also covers a number that was gone, claimed by another request or too old.
  digits = right ? TDigits::Right : TDigits::Wrong;
  return true;
}

void AddNumberRow(TForm& form, const TNumber& number, TText hint) {
  const std::string picture =
      fmt::format(R"(<img src="{}" alt="" width="150" height="50" border="0" />)", NumberContentUrl(number));
  form.TextRow({picture}, "nvalue", "", {.Class = "edit165", .Hint = hint, .MaxLength = 4});
  form.HiddenField("nid", IntToHexText(number.FID));
  // With no signature the field stays empty, and IsSigned turns the answer down.
  form.HiddenField("nsign", Signature(number.FID).value_or(""));
}

}  // namespace velmarion
