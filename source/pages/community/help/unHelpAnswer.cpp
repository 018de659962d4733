/*
 * Builds a help answer from texts compiled into the program, replacing each marker in double
 * braces with generated text. MakeHelpAnswer picks the file for the language, ExpandFile copies it
 * piece by piece, and ExpandMarker turns one marker into its replacement. The "text" and "samples"
 * markers lead back to ExpandFile, so files nest, and no file may lead back to itself. A name or
 * marker that is not known ends in std::logic_error.
 */
#include "pages/community/help/unHelpAnswer.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "modules/core/text/unEscape.h"
#include "modules/core/text/unText.h"
#include "modules/core/unConfiguration.h"
#include "modules/database/schema/unCreateDatabase.h"
#include "modules/web/markup/unMarkup.h"
#include "modules/web/markup/unTable.h"
#include "modules/web/urls/unUrls.h"

namespace velmarion {
namespace {

struct THelpFile {
  std::string_view Name;
  std::string_view Text;
};

constexpr THelpFile Files[] = {
#include "pages/community/help/files.inc"
};

constexpr std::string_view MarkerStart = "{{";
constexpr std::string_view MarkerEnd = "}}";

// Being noreturn, it lets PageUrl and ExpandMarker end in a call to it without a return value.
[[noreturn]] void Unknown(std::string_view name) { throw std::logic_error(fmt::format("The help has no {}", name)); }

std::optional<std::string_view> FindFile(std::string_view name) {
  const auto* const file = std::ranges::find(Files, name, &THelpFile::Name);
  return file == std::end(Files) ? std::nullopt : std::optional(file->Text);
}

std::string PageUrl(std::string_view page, TLanguage language) {
  TRecycle recycle;
  const TProblem problem(recycle, FirstProblemId);
  if (page == "problem") return ProblemUrl(problem, TListContext::VolumeByPrefix, language);
  if (page == "checkers") return JudgeCreateUrl(problem, TListContext::VolumeByPrefix, language);
  if (page == "user-list") return UserListCsvUploadUrl(language);
  if (page == "about") return AboutUrl(language);
  Unknown(page);
}

std::string OutsideSentence(std::string_view words, std::string_view address) {
  return address.empty() ? "" : fmt::format("{} {}.", words, OutsideLink(address));
}

// Declared ahead because Listings calls it, while it reaches Listings through ExpandMarker.
std::string ExpandFile(std::string_view name, TLanguage language);

std::string Listings(std::string_view fileNames, TLanguage language) {
  const std::vector<std::string_view> names = Split(fileNames, ' ');
  // The division needs at least one name and rounds down: three names get 33 each.
  const int width = 100 / static_cast<int>(names.size());
  std::vector<TCell> cells;
  cells.reserve(names.size());
  for (const std::string_view name : names) {
    // Markers are expanded before the encoding, so the listing shows the finished text, with its
    // angle brackets as plain characters.
    cells.push_back(TCell(Tag("code", HtmlEncodeNobr(ExpandFile(name, language)))).Class("back").Width(width));
  }
  TTable table(Attribute("class", "back").append(TTable::UsualLayout));
  table.Row(cells);
  return table.Html();
}

std::string ExpandMarker(std::string_view marker, TLanguage language) {
  // "question 12" splits into "question" and "12". With no space, find gives npos, so the whole
  // marker is the word and the argument is empty.
  const std::string_view word = marker.substr(0, marker.find(' '));
  const std::string argument = Trim(marker.substr(word.size()));
  if (word == "samples") return Listings(argument, language);
  if (word == "text") return MakeHelpAnswer(argument, language);
  if (word == "question") return HelpUrl(static_cast<THelpQuestion>(TextToIntDef(argument, 0)), language);
  if (word == "url") return PageUrl(argument, language);
  if (word == "site") return OutsideSentence(argument, Configuration.SiteUrl);
  if (word == "forum") return OutsideSentence(argument, Configuration.SiteForumUrl);
  if (word == "version") return std::string(ProgramVersion);
  Unknown(marker);
}

std::string ExpandFile(std::string_view name, TLanguage language) {
  const auto file = FindFile(name);
  if (!file) Unknown(name);

  std::string result;
  std::string_view rest = *file;
  // Each pass moves `rest` beyond one marker, so a replacement is never searched for markers
  // again. "a{{version}}b" adds "a", then the version, and leaves "b" for the append after the
  // loop.
  for (size_t start = rest.find(MarkerStart); start != std::string_view::npos; start = rest.find(MarkerStart)) {
    result += rest.substr(0, start);
    rest.remove_prefix(start + MarkerStart.size());
    const size_t end = rest.find(MarkerEnd);
    // A marker that is not closed throws, with the remaining text of the file in the message.
    if (end == std::string_view::npos) Unknown(rest);
    result += ExpandMarker(rest.substr(0, end), language);
    rest.remove_prefix(end + MarkerEnd.size());
  }
  return Trim(result.append(rest));
}

}  // namespace

std::string MakeHelpAnswer(std::string_view name, TLanguage language) {
  const std::string english = fmt::format("{}.en.html", name);
  // A missing translation falls back to the Russian file, but `language` is passed on unchanged,
  // so each nested text makes this choice for itself.
  const bool translated = language != TLanguage::Russian && FindFile(english);
  return ExpandFile(translated ? english : fmt::format("{}.ru.html", name), language);
}

}  // namespace velmarion
