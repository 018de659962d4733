/*
 * Turns a template's text into literal pieces with slots between them, and adds up how much to
 * reserve for the rendered result. Loading from a file only fetches the bytes, or a substitute
 * page, and hands them to the text loader, which starts afresh and then obeys the two flags, so
 * these must be set before loading. The parts hold copies, so the source text may go once loading
 * returns.
 */
#include "modules/web/resources/unTemplate.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "platform/unCodePage.h"
#include "platform/unFiles.h"

namespace velmarion {
namespace {

constexpr std::string_view MarkerStart = "<write ";
constexpr std::string_view MarkerEnd = "</write>";

constexpr struct {
  std::string_view Name;
  TSlot Kind;
} Slots[] = {
    {"title", TSlot::Title},         {"imagedir", TSlot::ImageDir}, {"styletag", TSlot::StyleTag},
    {"scripttag", TSlot::ScriptTag}, {"bodytag", TSlot::BodyTag},   {"capbox", TSlot::CapBox},
    {"headerbox", TSlot::HeaderBox}, {"sidebox", TSlot::SideBox},   {"mainbox", TSlot::MainBox},
    {"bottombox", TSlot::BottomBox}, {"floorbox", TSlot::FloorBox},
};

constexpr std::string_view MissingTemplatePage =
    "<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\r\n"
    "<html><head><title>Шаблон не найден!</title></head><body><h1>Шаблон не найден!</h1>\r\n"
    "<p>Не найден файл шаблона {}. Показ страниц невозможен.</p>\r\n"
    "</body></html>";

// Finds a lower-case needle in a text of any letter case.
size_t FindLower(std::string_view text, size_t start, std::string_view needle) {
  const auto found = std::search(text.begin() + start, text.end(), needle.begin(), needle.end(),
                                 [](char letter, char lower) { return ToLower(letter) == lower; });
  return found == text.end() ? std::string_view::npos : found - text.begin();
}

// The slot and its default text, from what stands between the two halves of a marker: "NAME>default".
std::optional<TTemplatePart> ReadSlot(std::string_view marker) {
  for (const auto& [name, kind] : Slots) {
    if (!SameText(marker.substr(0, name.size()), name)) continue;
    // The one character after the name is skipped, so "title>Home" gives "Home" from position 6.
    // For a bare "title" the min stops at 5, where substr gives an empty default; position 6 would
    // throw.
    return TTemplatePart{kind, std::string(marker.substr(std::min(name.size() + 1, marker.size())))};
  }
  return std::nullopt;
}

std::string WithoutIndent(std::string_view text) {
  std::string result;
  for (const char letter : text) {
    // A dropped space never reaches the result, which therefore still ends in CR LF, so a whole
    // run of spaces goes. Tabs stay, and so do spaces at the very start of the text.
    if (letter != ' ' || !result.ends_with("\r\n")) result += letter;
  }
  return result;
}

}  // namespace

void TTemplate::LoadFromText(std::string_view text) {
  Parts.clear();
  OutputSize = SlotsReserve;
  if (Verbatim) return AddPart(TSlot::Literal, text);
  Parse(StripIndent ? WithoutIndent(text) : text);
}

void TTemplate::LoadFromFile(const std::string& fileName) {
  const auto bytes = ReadFile(fileName);
  LoadFromText(bytes ? *bytes : fmt::format(MissingTemplatePage, fileName));
}

void TTemplate::Parse(std::string_view source) {
  size_t literal = 0;
  for (size_t scan = 0;;) {
    const size_t start = FindLower(source, scan, MarkerStart);
    if (start == std::string_view::npos) break;
    const size_t inside = start + MarkerStart.size();
    const size_t end = FindLower(source, inside, MarkerEnd);
    if (end == std::string_view::npos) break;

    scan = end + MarkerEnd.size();
    if (const auto slot = ReadSlot(source.substr(inside, end - inside))) {
      // Added even when empty, which keeps literals and slots alternating. "a<write
      // title>Home</write>b" gives "a", the title slot and "b", with OutputSize 4096 + 1 + 4 + 1 =
      // 4102.
      AddPart(TSlot::Literal, source.substr(literal, start - literal));
      AddPart(slot->Kind, slot->Content);
      // Moves only past a known slot, so an unknown marker falls into the next literal.
      literal = scan;
    }
  }
  AddPart(TSlot::Literal, source.substr(literal));
}

void TTemplate::AddPart(TSlot kind, std::string_view content) {
  Parts.push_back({kind, std::string(content)});
  OutputSize += content.size();
}

}  // namespace velmarion
