#include "modules/core/text/unEscape.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "modules/core/text/unText.h"

namespace velmarion {
namespace {

struct TRule {
  std::string_view Key;
  std::string_view Value;
};

// Signs that pages always show by number. They are recognised by number too, so a second pass leaves them alone.
struct TSign {
  std::string_view Byte;
  std::string_view Entity;
  std::string_view Script;
};

constexpr TSign Bullet{"\x95", "&#149;", "\\u2022"};
constexpr TSign Signs[] = {Bullet,
                           {"\xA9", "&#169;", "\\xa9"},
                           {"\xAB", "&#171;", "\\xab"},
                           {"\xBB", "&#187;", "\\xbb"},
                           {"\xBC", "&#188;", "\\xbc"},
                           {"\xBD", "&#189;", "\\xbd"},
                           {"\xBE", "&#190;", "\\xbe"}};

using TRules = std::vector<TRule>;

TRules SignsAs(std::string_view TSign::*form) {
  // The old console fonts drew the bell character as a bullet.
  TRules rules{{"\a", Bullet.*form}, {"&#7;", Bullet.*form}};
  for (const TSign& sign : Signs) rules.insert(rules.end(), {{sign.Byte, sign.*form}, {sign.Entity, sign.*form}});
  return rules;
}

TRules LineEndsAs(std::string_view value) { return {{CrLf, value}, {"\r", value}, {"\n", value}}; }

TRules KeptTags() {
  TRules rules;
  for (const std::string_view tag : UserTags) rules.push_back({tag, tag});
  return rules;
}

TRules MarkupAsEntities() { return {{"&", "&amp;"}, {"\"", "&quot;"}, {"'", "&#39;"}, {"<", "&lt;"}, {">", "&gt;"}}; }

// Ordered replacement rules: the first whose key matches wins. They are filed under their first byte, so that
// ordinary text costs one look-up a character and is copied in runs.
class TEscaper {
 public:
  TEscaper(std::initializer_list<TRules> groups) {
    for (const TRules& group : groups) {
      for (const TRule& rule : group) RulesByByte[Byte(rule.Key.front())].push_back(rule);
    }
    for (size_t byte = ' '; byte < Plain.size(); ++byte) Plain[byte] = RulesByByte[byte].empty();
  }

  std::string Apply(std::string_view text, size_t maxLength, std::string_view opening = {}) const {
    std::string result(opening);
    result.reserve(std::min(opening.size() + text.size(), maxLength));
    while (!text.empty()) {
      const size_t room = maxLength - result.size();
      const size_t run = PlainRun(text.substr(0, room));
      const TRule step = run > 0 ? TRule{text.substr(0, run), text.substr(0, run)} : Match(text);
      if (step.Value.size() > room) break;
      result += step.Value;
      text.remove_prefix(step.Key.size());
    }
    return result;
  }

 private:
  static unsigned char Byte(char letter) { return static_cast<unsigned char>(letter); }

  size_t PlainRun(std::string_view text) const {
    return std::ranges::find_if(text, [this](char letter) { return !Plain[Byte(letter)]; }) - text.begin();
  }

  TRule Match(std::string_view text) const {
    for (const TRule& rule : RulesByByte[Byte(text.front())]) {
      if (text.starts_with(rule.Key)) return rule;
    }
    const std::string_view letter = text.substr(0, 1);
    return {letter, TextIf(!IsControlChar(text.front()), letter)};
  }

  std::array<TRules, 256> RulesByByte;
  std::array<bool, 256> Plain{};
};

std::string PaddedLineNumber(size_t number) {
  std::string text(TextIf(number < 100, "&nbsp;"));
  text += TextIf(number < 10, "&nbsp;");
  return text + std::to_string(number);
}

}  // namespace

std::string HtmlEncodeMax(std::string_view text, size_t maxLength) {
  static const TEscaper escaper{KeptTags(), LineEndsAs("<br />"), TRules{{"\t", " "}}, SignsAs(&TSign::Entity),
                                MarkupAsEntities()};
  return escaper.Apply(text, maxLength);
}

std::string HtmlEncodeNobrMax(std::string_view text, size_t maxLength) {
  static const TEscaper escaper{LineEndsAs("<br />"), TRules{{" ", "&nbsp;"}, {"\t", "&nbsp;&nbsp;"}},
                                SignsAs(&TSign::Entity), MarkupAsEntities()};
  constexpr std::string_view Opening = "<nobr>";
  constexpr std::string_view Closing = "</nobr>";
  std::string result = escaper.Apply(text, maxLength, TextIf(Opening.size() <= maxLength, Opening));
  if (result.size() + Closing.size() <= maxLength) result += Closing;
  return result;
}

std::string MakeLineNumbersMax(std::string_view text, size_t maxLength) {
  size_t number = 1;
  std::string result = PaddedLineNumber(number);
  for (size_t end = text.find_first_of(CrLf); end != std::string_view::npos; end = text.find_first_of(CrLf)) {
    text.remove_prefix(end);
    text.remove_prefix(text.starts_with(CrLf) ? CrLf.size() : 1);
    const std::string piece = "<br />" + (text.empty() ? "" : PaddedLineNumber(++number));
    if (result.size() + piece.size() > maxLength) break;
    result += piece;
  }
  return result;
}

std::string AttrEncodeMax(std::string_view text, size_t maxLength) {
  static const TEscaper escaper{LineEndsAs("&#13;&#10;"), TRules{{"\t", "&#9;"}}, SignsAs(&TSign::Entity),
                                MarkupAsEntities()};
  return escaper.Apply(text, maxLength);
}

std::string JsEncodeMax(std::string_view text, size_t maxLength) {
  static const TEscaper escaper{
      SignsAs(&TSign::Script), LineEndsAs("\\n"),
      TRules{{"&", "\\x26"}, {"\"", "\\x22"}, {"'", "\\x27"}, {"<", "\\x3c"}, {">", "\\x3e"}, {"\\", "\\\\"}}};
  return escaper.Apply(text, maxLength);
}

std::string HtmlDecodeMax(std::string_view text, size_t maxLength) {
  static const TEscaper escaper{
      KeptTags(), TRules{{CrLf, CrLf}, {"\r", "\r"}, {"\n", "\n"}, {"\t", "\t"}, {"<br />", CrLf}},
      SignsAs(&TSign::Byte),
      TRules{{"&amp;", "&"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}},
      TRules{{"&", ""}, {"\"", ""}, {"<", ""}, {">", ""}}};
  return escaper.Apply(text, maxLength);
}

}  // namespace velmarion
