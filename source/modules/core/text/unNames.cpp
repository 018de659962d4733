/*
 * Reduces a name to three derived texts by walking it one byte at a time, which works because
 * windows-1251 gives each letter one byte. The slug and the look-alike key first drop the tags
 * listed in UserTags, then map each letter through tables paired by position. The ordering key
 * only changes case, so tags and punctuation stay in it.
 */
#include "modules/core/text/unNames.h"

#include <algorithm>

#include "modules/core/text/unEscape.h"
#include "modules/core/text/unText.h"

namespace velmarion {
namespace {

constexpr size_t NotFound = std::string_view::npos;

// Knows small letters only, so the caller lowers the case first. Cyrillic and Latin must keep
// equal lengths and order. A letter found nowhere gives an empty view and vanishes: "C++ (1)"
// becomes "cplusplus_1".
std::string_view SlugOf(char letter) {
  constexpr std::string_view Kept = "0123456789abcdefghijklmnopqrstuvwxyz";
  constexpr std::string_view Separators = "_ .,-";
  constexpr std::string_view Cyrillic = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
  static constexpr std::string_view Latin[] = {"a", "b", "v",  "g",  "d",  "e", "e", "j", "z", "i",  "y",
                                               "k", "l", "m",  "n",  "o",  "p", "r", "s", "t", "u",  "f",
                                               "h", "c", "ch", "sh", "sh", "",  "i", "",  "e", "yu", "ya"};
  if (const size_t place = Kept.find(letter); place != NotFound) return Kept.substr(place, 1);
  if (const size_t place = Cyrillic.find(letter); place != NotFound) return Latin[place];
  if (Separators.find(letter) != NotFound) return "_";
  return TextIf(letter == '+', "plus");
}

// Looking at the end of the result also removes a tag that only forms once another is taken out of its middle.
std::string WithoutTags(std::string_view text) {
  std::string result;
  for (const char letter : text) {
    result += letter;
    const auto* tag = std::ranges::find_if(UserTags, [&](std::string_view each) { return result.ends_with(each); });
    if (tag != UserTags.end()) result.resize(result.size() - tag->size());
  }
  return result;
}

}  // namespace

std::string MakeNameSlug(std::string_view name) {
  std::string slug;
  for (const char letter : WithoutTags(LowerCaseText(name))) slug += SlugOf(letter);
  return slug;
}

std::string MakeNameHsh(std::string_view name) {
  constexpr std::string_view Folded = "АВЕЁЗКМНО0ПРСТУХЧЬ";
  constexpr std::string_view FoldedTo = "ABEE3KMHOONPCTYX4B";
  // Has no "0" and none of the Cyrillic letters in Folded, so a letter adds at most one character
  // to the key. "0" and both alphabets' "O" all end up as Latin "O"; blanks and punctuation add
  // nothing.
  constexpr std::string_view Kept = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZБГДЖИЙЛФЦШЩЪЫЭЮЯ";
  std::string key;
  // Pages show no tag, so "<i></i>Admin" looks just like "Admin".
  for (const char letter : UpperCaseText(WithoutTags(name))) {
    if (const size_t place = Folded.find(letter); place != NotFound) key += FoldedTo[place];
    if (Kept.find(letter) != NotFound) key += letter;
  }
  return key;
}

std::string MakeNameUnq(std::string_view name) { return UpperCaseText(name); }

}  // namespace velmarion
