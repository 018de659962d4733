/*
 * Case and order rest on 256-entry tables that are built at compile time from two parallel
 * alphabets, so a comparison is a lookup for each byte and no locale is asked. Text coming in from
 * UTF-8 goes through iconv, with a converter opened for each call, while text going out uses a
 * table of its own and cannot fail. The functions share no changing state.
 */
#include "platform/unCodePage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace velmarion {
namespace {

// The place of a letter here is its dictionary place, and the same index in Capital must hold its
// other case. Both are read byte by byte, so the literals must be compiled as windows-1251, with
// one byte to a letter.
constexpr std::string_view Small = "abcdefghijklmnopqrstuvwxyzабвгґдђѓеёєжзѕиіїйјклљмнњопрстћќуўфхцчџшщъыьэюя";
constexpr std::string_view Capital = "ABCDEFGHIJKLMNOPQRSTUVWXYZАБВГҐДЂЃЕЁЄЖЗЅИІЇЙЈКЛЉМНЊОПРСТЋЌУЎФХЦЧЏШЩЪЫЬЭЮЯ";
constexpr std::string_view Digits = "0123456789";

using TByteMap = std::array<int, 256>;

constexpr unsigned char Byte(char letter) { return static_cast<unsigned char>(letter); }

// Starts from the identity, so a byte that is not in `from` maps to itself, and an empty `from`
// gives the plain identity. `to` must be at least as long as `from`.
constexpr TByteMap MakeCaseMap(std::string_view from, std::string_view to) {
  TByteMap map{};
  for (int byte = 0; byte < 256; ++byte) map[byte] = byte;
  for (size_t i = 0; i < from.size(); ++i) map[Byte(from[i])] = Byte(to[i]);
  return map;
}

constexpr TByteMap UpperMap = MakeCaseMap(Small, Capital);
constexpr TByteMap LowerMap = MakeCaseMap(Capital, Small);

// Signs keep their codes, and so come before every digit and letter.
constexpr TByteMap DictionaryPlace = [] {
  TByteMap places = MakeCaseMap({}, {});
  // Places from 256 on lie above every byte that keeps its code. The digits take 256 to 265, "a"
  // and "A" share 266, and the Cyrillic letters follow from 292.
  int next = 256;
  for (const char digit : Digits) places[Byte(digit)] = next++;
  for (size_t i = 0; i < Small.size(); ++i) places[Byte(Small[i])] = places[Byte(Capital[i])] = next++;
  return places;
}();

// Compares the keys of the bytes, not the bytes. A text that is the beginning of the other comes
// first.
std::weak_ordering CompareBy(std::string_view left, std::string_view right, auto key) {
  return std::lexicographical_compare_three_way(left.begin(), left.end(), right.begin(), right.end(),
                                                [&](char a, char b) { return key(Byte(a)) <=> key(Byte(b)); });
}

// The letters of the upper half, from 0x80. The one byte that the code page leaves undefined stands for the control
// character of the same number, as it does in Latin-1, so that every byte has a letter.
constexpr std::array<char16_t, 128> UpperHalf = [] {
  std::array<char16_t, 128> letters = {
      u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021', u'\u20AC', u'\u2030',
      u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F', u'\u0452', u'\u2018', u'\u2019', u'\u201C',
      u'\u201D', u'\u2022', u'\u2013', u'\u2014', u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C',
      u'\u045B', u'\u045F', u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
      u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407', u'\u00B0', u'\u00B1',
      u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7', u'\u0451', u'\u2116', u'\u0454', u'\u00BB',
      u'\u0458', u'\u0405', u'\u0455', u'\u0457'};
  // The list above covers 0x80 to 0xBF. This fills 0xC0 with U+0410 and so on up to 0xFF with
  // U+044F.
  for (int i = 0; i < 64; ++i) letters[64 + i] = static_cast<char16_t>(u'\u0410' + i);  // А to я, in order
  return letters;
}();

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is none: overlong forms, surrogates and code
// points beyond U+10FFFF included.
size_t Utf8SequenceLength(std::string_view text) {
  // `text` must not be empty.
  const unsigned char lead = Byte(text[0]);
  if (lead < 0x80) return 1;
  // Leads from 0x80 to 0xC1 give 0: they are continuation bytes, or could only begin an overlong
  // form.
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((Byte(text[i]) & 0xC0) != 0x80) return 0;
  }
  const unsigned char second = Byte(text[1]);
  // The second byte shows a code point that fits a shorter form: E0 9F BF would be U+07FF, which
  // takes two bytes.
  const bool shortest = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xF0 && second < 0x90);
  // ED A0 80 would be the surrogate U+D800, and F4 90 80 80 would be U+110000.
  const bool scalar = !(lead == 0xED && second >= 0xA0) && !(lead == 0xF4 && second >= 0x90);
  return shortest && scalar ? length : 0;
}

}  // namespace

char ToUpper(char letter) { return static_cast<char>(UpperMap[Byte(letter)]); }

char ToLower(char letter) { return static_cast<char>(LowerMap[Byte(letter)]); }

bool SameText(std::string_view left, std::string_view right) {
  return left.size() == right.size() && std::is_eq(CompareText(left, right));
}

std::weak_ordering CompareText(std::string_view left, std::string_view right) {
  // Bytes from 128 on stand for themselves, so Cyrillic letters that differ in case differ here.
  return CompareBy(left, right, [](int byte) { return byte < 128 ? UpperMap[byte] : byte; });
}

std::weak_ordering CompareCollated(std::string_view left, std::string_view right) {
  const auto order = CompareBy(left, right, [](int byte) { return DictionaryPlace[byte]; });
  // On a tie the first letter that differs in case decides: false sorts before true, so "ab" comes
  // before "aB". Only identical texts come out equal.
  return std::is_neq(order) ? order : CompareBy(left, right, [](int byte) { return LowerMap[byte] != byte; });
}

std::string FileNameToText(std::string_view name) {
  std::string original(name);
  iconv_t converter = iconv_open("windows-1251", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return original;

  std::string text(name.size(), '\0');
  char* in = original.data();
  char* out = text.data();
  size_t inLeft = original.size();
  size_t outLeft = text.size();
  iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  // iconv stops at the first letter that it cannot convert and leaves input over, which is why its
  // result need not be looked at.
  return inLeft == 0 ? text.substr(0, text.size() - outLeft) : original;
}

namespace {

// A letter that the code page lacks becomes `standIn`, or, without one, makes the whole text fail.
std::optional<std::string> FromUtf8(std::string_view text, std::optional<char> standIn) {
  std::vector<size_t> starts;  // of the letters, for a converter that stops at one it cannot write
  // Checking the whole text first means that a later EILSEQ stands for a letter that the code page
  // lacks, not for broken UTF-8.
  for (size_t at = 0; at < text.size();) {
    const size_t length = Utf8SequenceLength(text.substr(at));
    if (length == 0) return std::nullopt;
    starts.push_back(at);
    at += length;
  }
  iconv_t converter = iconv_open("windows-1251", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;

  std::string input(text);
  std::string result(text.size(), '\0');  // never longer than its UTF-8
  char* in = input.data();
  char* out = result.data();
  size_t inLeft = input.size();
  size_t outLeft = result.size();
  while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && errno == EILSEQ && standIn) {
    const size_t at = static_cast<size_t>(in - input.data());
    const auto next = std::ranges::upper_bound(starts, at);
    const size_t skipped = (next == starts.end() ? input.size() : *next) - at;
    in += skipped;
    inLeft -= skipped;
    *out++ = *standIn;
    --outLeft;
  }
  iconv_close(converter);
  if (inLeft != 0) return std::nullopt;
  result.resize(result.size() - outLeft);
  return result;
}

}  // namespace

std::optional<std::string> Utf8ToText(std::string_view text) { return FromUtf8(text, '?'); }

std::optional<std::string> Utf8ToWholeText(std::string_view text) { return FromUtf8(text, std::nullopt); }

std::string TextToUtf8(std::string_view text) {
  std::string result;
  // Enough for Cyrillic letters; signs that take three bytes may make the string grow.
  result.reserve(text.size() * 2);
  for (const char letter : text) {
    const char16_t code = Byte(letter) < 0x80 ? Byte(letter) : UpperHalf[Byte(letter) - 0x80];
    if (code < 0x80) {
      result += static_cast<char>(code);
    } else if (code < 0x800) {
      // Byte 0xC0 is U+0410 and becomes D0 90.
      result += static_cast<char>(0xC0 | code >> 6);
      result += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      // Byte 0x88 is U+20AC and becomes E2 82 AC.
      result += static_cast<char>(0xE0 | code >> 12);
      result += static_cast<char>(0x80 | (code >> 6 & 0x3F));
      result += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return result;
}

// Read from the environment, so that the locale need not be generated on the machine.
int GetLocaleAnsiCodePage() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is not empty decides alone: with LC_ALL "C" and LANG "ru_RU.UTF-8"
    // the answer is 1252.
    if (value == nullptr || *value == '\0') continue;
    const std::string_view locale = value;
    // "ru_RU.UTF-8" gives "ru"; a name without any of these signs is taken whole.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    return language == "ru" || language == "russian" ? 1251 : 1252;
  }
  return 1252;
}

}  // namespace velmarion
