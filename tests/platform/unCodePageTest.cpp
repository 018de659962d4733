#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/unCodePage.h"
#include "platform/unStringList.h"

namespace velmarion {
namespace {

TEST(CodePage, CyrillicChangesCaseButNotInNames) {
  EXPECT_EQ(ToUpper("ё"[0]), '\xA8');
  EXPECT_EQ(ToLower("Я"[0]), '\xFF');
  EXPECT_EQ(ToUpper('1'), '1');
  EXPECT_TRUE(SameText("Screen.CSS", "screen.css"));
  EXPECT_FALSE(SameText("Я", "я"));
}

TEST(CodePage, CollatesLikeADictionary) {
  const std::vector<std::string_view> names = {"", "_x", "1", "ann", "Ann", "anna", "Bob", "еж", "Ёж", "жук", "Яна"};
  for (size_t i = 0; i < names.size(); ++i) {
    for (size_t j = 0; j < names.size(); ++j) EXPECT_EQ(CompareCollated(names[i], names[j]), i <=> j) << i << ' ' << j;
  }
}

TEST(CodePage, FollowsTheStrongestLocaleVariable) {
  unsetenv("LC_CTYPE");
  setenv("LC_ALL", "", 1);
  setenv("LANG", "ru_RU.UTF-8", 1);
  EXPECT_EQ(GetLocaleAnsiCodePage(), 1251);
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(GetLocaleAnsiCodePage(), 1252);
}

// There and back through the system's own converter, which knows every byte but the undefined one.
TEST(CodePage, GivesEveryByteAUtf8Letter) {
  for (int byte = 1; byte < 256; ++byte) {
    const std::string letter(1, static_cast<char>(byte));
    if (byte == 0x98) continue;
    EXPECT_EQ(Utf8ToText(TextToUtf8(letter)), letter) << byte;
  }
  EXPECT_EQ(TextToUtf8("Итог\x98\r\n€"), "\xD0\x98\xD1\x82\xD0\xBE\xD0\xB3\xC2\x98\r\n\xE2\x82\xAC");
}

// A source saved in UTF-8 is the site's text only when the code page has every letter of it; one in windows-1251 with
// a Russian word is no UTF-8 at all, since a small letter is never followed by what a sequence needs.
TEST(CodePage, TakesUtf8AsTheSitesTextOnlyWhenItIsAllThere) {
  constexpr std::string_view Pangram = "Съешь же ещё этих мягких французских булок, да выпей чаю. ЁЖ №1 «Я»";
  const struct {
    std::string text;
    std::optional<std::string> whole;
  } cases[] = {{TextToUtf8(Pangram), std::string(Pangram)},
               {"a+b\r\n", "a+b\r\n"},
               {std::string(Pangram), {}},
               {"я", {}},
               {TextToUtf8("Итог") + "\xE2\x86\x92", {}},  // an arrow, which the code page lacks
               {TextToUtf8("\x98"), {}},
               {"\xD0", {}}};
  for (const auto& [text, whole] : cases) EXPECT_EQ(Utf8ToWholeText(text), whole) << text;
}

TEST(StringList, TheFirstLineOfANameCounts) {
  TStringList list;
  list.Add("bare");
  list.Add("Key=a=b");
  list.Add("key", "second");
  EXPECT_EQ(list.Value("KEY"), "a=b");
  EXPECT_EQ(list.Value("bare"), "");
  list.SetValue("key", "");
  EXPECT_EQ(list.Value("key"), "second");
  list.SetValue("key", "third");
  EXPECT_EQ(std::vector(list.begin(), list.end()), (std::vector<std::string>{"bare", "key=third"}));
}

}  // namespace
}  // namespace velmarion
