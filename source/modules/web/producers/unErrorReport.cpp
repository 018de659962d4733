#include <fmt/core.h>

#include <algorithm>

#include "modules/core/text/unText.h"
#include "modules/core/unLog.h"
#include "modules/core/unLogBudget.h"
#include "modules/web/producers/unProducer.h"

namespace velmarion {
namespace {

constexpr size_t RuleLength = 60;
constexpr std::string_view Mask = "***";

// A visitor chooses what a request holds, so an entry keeps only the beginning of each text, and of the parameters,
// and says how much more there was. The largest entry then stays well below a machine's share of the log.
constexpr size_t MaxLoggedName = 64;
constexpr size_t MaxLoggedValue = 200;
constexpr size_t MaxLoggedNote = 2048;
constexpr size_t MaxLoggedParams = 50;

std::string Cut(std::string_view text, size_t limit) {
  if (text.size() <= limit) return std::string(text);
  return fmt::format("{}... ({} bytes cut)", text.substr(0, limit), text.size() - limit);
}

// Whoever reads the log must not be able to sign in with what it holds.
bool IsSecret(std::string_view name) {
  constexpr std::string_view Words[] = {"password", "session", "anchor", "cookie", "authorization"};
  const std::string lower = LowerCaseText(name);
  return lower == AnchorParam ||
         std::ranges::any_of(Words, [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

std::string DescribeParameter(std::string_view line) {
  if (line.find('=') == std::string_view::npos) return Cut(line, MaxLoggedValue);
  const std::string_view name = TStringList::NameOf(line);
  return fmt::format("{}={}", Cut(name, MaxLoggedName),
                     IsSecret(name) ? std::string(Mask) : Cut(TStringList::ValueOf(line), MaxLoggedValue));
}

std::string Describe(const TIdHTTPRequestInfoFromApache& request) {
  std::string text = fmt::format("{} {}\r\n", request.Command, Cut(request.Document, MaxLoggedValue));
  size_t count = 0;
  size_t bytesLeftOut = 0;
  for (const std::string& line : request.Params) {
    if (++count > MaxLoggedParams) {
      bytesLeftOut += line.size();
    } else {
      text.append(DescribeParameter(line)).append(CrLf);
    }
  }
  if (count > MaxLoggedParams) {
    text += fmt::format("... ({} more parameters, {} bytes cut)\r\n", count - MaxLoggedParams, bytesLeftOut);
  }
  text += CrLf;
  for (const auto& [name, value] : request.RawHeaders) {
    text += fmt::format("{}: {}\r\n", name, IsSecret(name) ? std::string(Mask) : Cut(value, MaxLoggedValue));
  }
  return text;
}

void LogFailure(const TProducer& page, std::string_view note) {
  const std::string kind = ErrorCodeName(page.ErrorCode);
  const std::string entry =
      fmt::format("ERROR=<<<{}>>> ip={}{}{}\r\n{}", kind, page.Request.RemoteIP, TextIf(!note.empty(), " note="),
                  Cut(note, MaxLoggedNote), Describe(page.Request));
  // Each of the three lines begins with the date and time and ends with CR LF.
  const size_t bytes = 3 * std::string_view("dd.mm.yy hh:mm:ss: \r\n").size() + RuleLength + entry.size();
  const auto [write, summaries] = ProduceLogBudget().Take(page.Request.RemoteIP, bytes, kind, page.CreatedAt);
  for (const std::string& summary : summaries) WriteProduceLog(summary);
  if (!write) return;
  WriteProduceLog(std::string(RuleLength, '-'));
  WriteProduceLog("");
  WriteProduceLog(entry);
}

}  // namespace

void ReportPageError(TProducer& page, std::string_view note) {
  // A click on an old page of the user's own is no failure worth an entry, and the user is asked about it at once.
  if (!IsQuietCode(page.ErrorCode) && !page.CameByOldLink()) LogFailure(page, note);
  page.Response.Content.clear();
  page.Refuse(page.ErrorCode);
}

}  // namespace velmarion
