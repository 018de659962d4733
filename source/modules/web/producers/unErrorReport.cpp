#include <algorithm>

#include "modules/core/text/unText.h"
#include "modules/core/unLog.h"
#include "modules/web/producers/unProducer.h"

namespace velmarion {
namespace {

constexpr size_t RuleLength = 60;
constexpr std::string_view Mask = "***";

// Whoever reads the log must not be able to sign in with what it holds.
bool IsSecret(std::string_view name) {
  constexpr std::string_view Words[] = {"password", "session", "anchor", "cookie", "authorization"};
  const std::string lower = LowerCaseText(name);
  return lower == AnchorParam ||
         std::ranges::any_of(Words, [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

std::string Describe(const TIdHTTPRequestInfoFromApache& request) {
  std::string text = fmt::format("{} {}\r\n", request.Command, request.Document);
  for (const std::string& line : request.Params) {
    const std::string_view name = TStringList::NameOf(line);
    text.append(IsSecret(name) ? fmt::format("{}={}", name, Mask) : line).append(CrLf);
  }
  text += CrLf;
  for (const auto& [name, value] : request.RawHeaders) {
    text += fmt::format("{}: {}\r\n", name, IsSecret(name) ? Mask : value);
  }
  return text;
}

}  // namespace

void ReportPageError(TProducer& page, std::string_view note) {
  if (!IsQuietCode(page.ErrorCode)) {
    WriteProduceLog(std::string(RuleLength, '-'));
    WriteProduceLog("");
    WriteProduceLog(fmt::format("ERROR=<<<{}>>> ip={}{}{}\r\n{}", ErrorCodeName(page.ErrorCode), page.Request.RemoteIP,
                                TextIf(!note.empty(), " note="), note, Describe(page.Request)));
  }
  page.Response.Content.clear();
  page.Refuse(page.ErrorCode);
}

}  // namespace velmarion
