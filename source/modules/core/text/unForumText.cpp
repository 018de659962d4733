#include "modules/core/text/unForumText.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "modules/core/text/unText.h"

namespace velmarion {
namespace {

constexpr size_t NotFound = std::string_view::npos;

constexpr std::string_view VisitedSpan = R"(<span class="visited">)";

constexpr std::string_view AddressHints[] = {"http",  ".ru",  ".com", ".org", ".net", ".su", ".tk", ".info",
                                             ".name", ".biz", ".ua",  ".fr",  ".de",  ".nl", ".us", ".lv"};
constexpr std::string_view MailSigns[] = {"@", "\x95", "&#149;", "&bull;"};

// An address never spans a stop and never begins or ends with a trimmed sign. A stored text spells some of them as
// entities, which must be taken whole.
constexpr std::string_view StopLetters =
    " !\"$()*,<>[\\]^`{|}'абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
constexpr std::string_view StopEntities[] = {"&quot;", "&#39;", "&lt;", "&gt;", "&#171;", "&#187;"};
constexpr std::string_view TrimmedLetters = "#%&+-.:;?@\x95";
constexpr std::string_view TrimmedEntities[] = {"&amp;", "&#149;"};

// The usual slips in "http://" are repaired; a longer spelling stands before its prefix.
constexpr std::string_view HttpSpellings[] = {"http://", "http:/", "http//", "http/"};
constexpr size_t MaxShownLength = 50;

using TTexts = std::span<const std::string_view>;

bool ContainsAny(std::string_view text, TTexts parts) {
  return std::ranges::any_of(parts, [&](std::string_view part) { return text.find(part) != NotFound; });
}

// The first of `prefixes` that `text` begins with; empty when there is none.
std::string_view FindPrefix(std::string_view text, TTexts prefixes) {
  const auto found = std::ranges::find_if(prefixes, [&](std::string_view each) { return text.starts_with(each); });
  return found == prefixes.end() ? std::string_view() : *found;
}

std::string_view Take(std::string_view& text, size_t length) {
  const std::string_view taken = text.substr(0, length);
  text.remove_prefix(taken.size());
  return taken;
}

bool Skip(std::string_view& text, std::string_view prefix) {
  return text.starts_with(prefix) && !Take(text, prefix.size()).empty();
}

void SkipAll(std::string_view& text, std::string_view prefix) {
  while (text.starts_with(prefix)) text.remove_prefix(prefix.size());
}

// What a reader sees as the first character: an entity or a single byte.
std::string_view FirstSymbol(std::string_view text) {
  constexpr size_t MaxEntityLength = 6;
  if (!text.starts_with('&')) return text.substr(0, 1);
  const size_t end = text.substr(0, MaxEntityLength).find_first_not_of("#0123456789abcdefghijklmnopqrstuvwxyz", 1);
  return text.substr(0, end != NotFound && end > 1 && text[end] == ';' ? end + 1 : 1);
}

bool IsAmong(std::string_view symbol, std::string_view letters, TTexts entities) {
  return symbol.size() == 1 ? letters.find(symbol.front()) != NotFound : !FindPrefix(symbol, entities).empty();
}

// A stretch of text up to and including a stop, and the part of it that may be an address.
struct TWord {
  std::string_view Before;
  std::string_view Core;
  std::string_view After;
  bool IsAddress = false;
};

TWord TakeWord(std::string_view& text) {
  size_t coreBegin = NotFound;
  size_t coreEnd = 0;
  size_t length = 0;
  for (bool stopped = false; !stopped && length < text.size();) {
    const std::string_view symbol = FirstSymbol(text.substr(length));
    stopped = IsAmong(symbol, StopLetters, StopEntities);
    if (!stopped && !IsAmong(symbol, TrimmedLetters, TrimmedEntities)) {
      coreBegin = std::min(coreBegin, length);
      coreEnd = length + symbol.size();
    }
    length += symbol.size();
  }
  const std::string_view word = Take(text, length);
  if (coreBegin == NotFound) return {.Before = word};
  return {word.substr(0, coreBegin), word.substr(coreBegin, coreEnd - coreBegin), word.substr(coreEnd),
          ContainsAny(word, AddressHints)};
}

std::string Shorten(std::string_view address) {
  if (address.size() <= MaxShownLength) return std::string(address);
  size_t length = 0;
  for (size_t next = 0; next <= MaxShownLength; next += FirstSymbol(address.substr(next)).size()) length = next;
  return std::string(address.substr(0, length)) + "...";
}

std::string RenderAddress(std::string_view address, bool visited) {
  const std::string lowered = LowerCaseText(address);
  const std::string_view scheme = FindPrefix(lowered, HttpSpellings);
  const bool complete = scheme == "http://" || lowered.starts_with("https://");
  if (!complete && scheme.empty() && ContainsAny(address, MailSigns)) {
    return fmt::format("{}{}{}", TextIf(visited, VisitedSpan), MaskEmail(Shorten(address)), TextIf(visited, "</span>"));
  }
  return fmt::format(R"(<a{} href="{}{}" target="_blank">{}</a>)", TextIf(visited, R"( class="visited")"),
                     TextIf(!complete, "http://"), complete ? address : address.substr(scheme.size()),
                     Shorten(address));
}

constexpr std::string_view QuoteStart = "[quote]";
constexpr std::string_view QuoteEnd = "[/quote]";
constexpr std::string_view LineBreak = "<br />";

// The number in the "(3: Ann)" with which the reply form begins a quote. `text` is what follows the quote's start.
std::optional<int> ParseQuotedPostId(std::string_view text) {
  // No stored post is longer. Without a bound, a text full of markers would be searched once for each of them.
  constexpr size_t Reach = 1024;
  text = text.substr(0, Reach);
  text = text.substr(0, text.find(QuoteEnd));
  const size_t first = text.find_first_of(DecimalDigits, text.find('('));
  const size_t colon = text.find(':', first);
  return colon == NotFound ? std::nullopt : TryTextToInt(text.substr(first, colon - first));
}

std::string OpenQuoteBox(std::optional<int> post, bool visited) {
  const std::string handlers =
      post ? fmt::format(R"js( onMouseOver="burn('ms_{0}');" onMouseOut="unburn('ms_{0}');")js", *post) : "";
  return fmt::format(R"(<table width="100%" cellspacing="3" cellpadding="0" border="0"><tbody><tr>)"
                     R"(<td class="quotearea" align="left" valign="top" width="100%"{}>{})",
                     handlers, TextIf(visited, VisitedSpan));
}

std::string CloseQuoteBox(bool visited) {
  return fmt::format("{}</td></tr></tbody></table>", TextIf(visited, "</span>"));
}

}  // namespace

std::string LinkifyText(std::string_view text, bool visited) {
  if (!ContainsAny(text, AddressHints)) return std::string(text);
  std::string result;
  while (!text.empty()) {
    const TWord word = TakeWord(text);
    result += word.Before;
    result += word.IsAddress ? RenderAddress(word.Core, visited) : word.Core;
    result += word.After;
  }
  return result;
}

std::string MaskEmail(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const bool masked = Skip(text, FindPrefix(text, MailSigns));
    result += masked ? "&bull;" : Take(text, 1);
  }
  return result;
}

std::string RenderQuotes(std::string_view text, bool visited, bool highlight) {
  const size_t lastEnd = text.rfind(QuoteEnd);
  const size_t tailFromLastEnd = lastEnd == NotFound ? NotFound : text.size() - lastEnd;
  std::string result;
  int depth = 0;
  while (!text.empty()) {
    if (Skip(text, QuoteStart)) {
      SkipAll(text, " ");
      SkipAll(text, LineBreak);
      const bool endFollows = text.size() >= tailFromLastEnd;
      result += OpenQuoteBox(highlight && endFollows ? ParseQuotedPostId(text) : std::nullopt, visited);
      ++depth;
    } else if (Skip(text, QuoteEnd)) {
      while (result.ends_with(' ')) result.pop_back();
      if (depth == 0) continue;
      SkipAll(text, LineBreak);
      result += CloseQuoteBox(visited);
      --depth;
    } else {
      result += Take(text, text.find('[', 1));
    }
  }
  for (; depth > 0; --depth) result += CloseQuoteBox(visited);
  return result;
}

}  // namespace velmarion
