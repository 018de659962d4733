#include "pages/community/session/unNumberPicture.h"

#include <fmt/format.h>

#include <string>

#include "modules/core/text/unNumbers.h"
#include "modules/core/text/unText.h"
#include "modules/core/unTokens.h"
#include "modules/web/urls/unUrls.h"

namespace velmarion {

bool CreateNumber(TProducer& page, TNumber& number) {
  number.FCREATED = page.CreatedAt;
  number.FIPADDRESS = page.Request.RemoteIP;
  number.FVALUE = MakeNumberCode();
  return page.Step(page.Executor.NumberCreate(number));
}

bool AnswersNumber(const TProducer& page) { return !page.Param("nid").empty(); }

// Of all requests that try to put a token in the place of the number's address, one succeeds.
bool SpendNumber(TProducer& page, bool& right) {
  TNumber number(page.Recycle, HexToIntDef(page.Param("nid"), -1));
  const std::string token = MakeSessionToken();
  if (!page.Step(page.Executor.NumberCatch(number, page.Request.RemoteIP, token)) ||
      !page.Step(page.Executor.NumberGetByID(number)))
    return false;
  right = number.FIPADDRESS == token && number.FVALUE == Trim(page.Param("nvalue"));
  return true;
}

void AddNumberRow(TForm& form, const TNumber& number, TText hint) {
  const std::string picture =
      fmt::format(R"(<img src="{}" alt="" width="150" height="50" border="0" />)", NumberContentUrl(number));
  form.TextRow({picture}, "nvalue", "", {.Class = "edit165", .Hint = hint, .MaxLength = 4});
  form.HiddenField("nid", IntToHexText(number.FID));
}

}  // namespace velmarion
