/*
 * Converts integers to and from hexadecimal text, and joins counts to nouns in the right
 * grammatical form. The public count functions differ only in the noun forms that they hand to
 * FormatCount, which picks one by the last two digits. Reading hexadecimal is strict: malformed
 * text yields no value, or the caller's fallback.
 */
#include "modules/core/text/unNumbers.h"

#include <fmt/core.h>

#include <cstdlib>

namespace velmarion {
namespace {

// Russian has three forms; English takes its singular wherever Russian does.
struct TNoun {
  // Each form starts with its own blank, since FormatCount puts nothing between number and noun.
  TText One;
  TText Few;
  TText Many;
};

std::string FormatCount(int count, TLanguage language, const TNoun& noun) {
  // Taking the remainder before abs keeps the lowest int from overflowing.
  const int lastTwo = std::abs(count % 100);
  // The teens count as 0 and so take Many: 111 gives lastTwo 11, last 0. Without this they would
  // follow 1 to 4, while 21 rightly takes One and 22 takes Few.
  const int last = lastTwo / 10 == 1 ? 0 : lastTwo % 10;
  const bool few = last >= 2 && last <= 4;
  const TText& form = last == 1 ? noun.One : few ? noun.Few : noun.Many;
  return std::to_string(count).append(form.In(language));
}

}  // namespace

std::string IntToHexText(int value) { return fmt::format("{:x}", value); }

std::string BytesToHexText(std::string_view bytes) {
  std::string text;
  // The cast keeps bytes from 0x80 up from being taken as negative numbers.
  for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return text;
}

std::optional<int> TryHexToInt(std::string_view text) {
  // Seven digits reach 0xfffffff, that is 268435455, so the sum below cannot overflow an int.
  constexpr size_t MaxLength = 7;
  constexpr std::string_view Digits = "0123456789abcdef";
  if (text.empty() || text.size() > MaxLength) return std::nullopt;
  const bool negative = text.starts_with('-');
  int value = 0;
  for (const char letter : text.substr(negative ? 1 : 0)) {
    const size_t digit = Digits.find(letter);
    if (digit == std::string_view::npos) return std::nullopt;
    value = value * 16 + static_cast<int>(digit);
  }
  return negative ? -value : value;
}

int HexToIntDef(std::string_view text, int fallback) { return TryHexToInt(text).value_or(fallback); }

std::string FormatMinuteCount(int count, TLanguage language) {
  return FormatCount(count, language, {{" минута", " minute"}, {" минуты", " minutes"}, {" минут", " minutes"}});
}

std::string FormatProblemCount(int count, TLanguage language) {
  return FormatCount(count, language, {{" задача", " problem"}, {" задачи", " problems"}, {" задач", " problems"}});
}

std::string FormatTopicCount(int count, TLanguage language) {
  return FormatCount(count, language, {{" тема", " topic"}, {" темы", " topics"}, {" тем", " topics"}});
}

std::string FormatPostCount(int count, TLanguage language) {
  return FormatCount(count, language, {{" реплика", " post"}, {" реплики", " posts"}, {" реплик", " posts"}});
}

std::string FormatSigned(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

}  // namespace velmarion
