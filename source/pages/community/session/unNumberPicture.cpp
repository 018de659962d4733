#include "pages/community/session/unNumberPicture.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unText.h"
#include "modules/core/unSiteKey.h"
#include "modules/core/unStatus.h"
#include "modules/core/unTokens.h"
#include "modules/web/urls/unUrls.h"
#include "platform/unCrypt.h"

namespace velmarion {
namespace {

constexpr size_t SignatureDigits = 32;

std::optional<std::string> Signature(int numberId) {
  return SiteKey().Sign("number", fmt::format("{:x}", numberId), SignatureDigits);
}

bool IsSigned(const TProducer& page, int numberId) {
  const std::optional<std::string> signature = Signature(numberId);
  return signature && SameSecret(*signature, page.Param("nsign"));
}

}  // namespace

bool CreateNumber(TProducer& page, TNumber& number) {
  number.FCREATED = page.CreatedAt;
  number.FIPADDRESS = page.Request.RemoteIP;
  number.FVALUE = MakeNumberCode();
  return page.Step(page.Executor.NumberCreate(number));
}

bool FindUsableNumber(TProducer& page, TNumber& number, bool& usable) {
  if (!page.Step(IgnoreStreamEof(page.Executor.NumberGetByID(number)))) return false;
  usable = number.Loaded && number.FIPADDRESS == page.Request.RemoteIP && number.FTRIESCOUNT < MostShowings;
  return true;
}

bool AnswersNumber(const TProducer& page) { return !page.Param("nid").empty(); }

// Of all requests that try to put a token in the place of the number's address, one succeeds.
bool SpendNumber(TProducer& page, TDigits& digits) {
  TNumber number(page.Recycle, HexToIntDef(page.Param("nid"), -1));
  digits = TDigits::Unsigned;
  // A number that is not there is an error as it always was, signed or not.
  if (!IsSigned(page, number.FID)) return page.Step(page.Executor.NumberGetByID(number));
  const std::string token = MakeSessionToken();
  if (!page.Step(page.Executor.NumberCatch(number, page.Request.RemoteIP, token)) ||
      !page.Step(page.Executor.NumberGetByID(number)))
    return false;
  const bool right = number.FIPADDRESS == token && number.FVALUE == Trim(page.Param("nvalue"));
  digits = right ? TDigits::Right : TDigits::Wrong;
  return true;
}

void AddNumberRow(TForm& form, const TNumber& number, TText hint) {
  const std::string picture =
      fmt::format(R"(<img src="{}" alt="" width="150" height="50" border="0" />)", NumberContentUrl(number));
  form.TextRow({picture}, "nvalue", "", {.Class = "edit165", .Hint = hint, .MaxLength = 4});
  form.HiddenField("nid", IntToHexText(number.FID));
  form.HiddenField("nsign", Signature(number.FID).value_or(""));
}

}  // namespace velmarion
