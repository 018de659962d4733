/*
 * Tables of input and expected output drive most of these tests of tidying, escaping, line
 * numbering and name keys. ExpectEach sends each row through one converter, and functions that
 * also take a limit or a default are called directly. The Cyrillic rows rely on literals in a
 * one-byte code page: the letter я has to come out as the single byte %FF.
 */
#include <gtest/gtest.h>

#include "modules/core/text/unEscape.h"
#include "modules/core/text/unNames.h"
#include "modules/core/text/unText.h"

namespace velmarion {
namespace {

using TCases = std::initializer_list<std::pair<std::string_view, std::string_view>>;

void ExpectEach(std::string (*convert)(std::string_view), TCases cases) {
  for (const auto& [text, expected] : cases) EXPECT_EQ(convert(text), expected) << text;
}

TEST(Text, IsTidiedAndReplaced) {
  // One final dot goes, but two stay, and a dot alone stays as well.
  ExpectEach(TrimTrailingDot, {{"\t конец. \r\n", "конец"}, {"etc..", "etc.."}, {".", "."}, {" ", ""}});
  ExpectEach(StripTrailingSlashes, {{"/a/b\\//", "/a/b"}, {"/", ""}});
  ExpectEach(PercentEncode, {{"a b-_.я", "a%20b-_%2E%FF"}});
  ExpectEach(NormalizeLineBreaks, {{"\na\n\nb\r\nc\r", "\r\na\r\n\r\nb\r\nc\r"}});
  // Only the first placeholder is filled, in either case of the letter.
  EXPECT_EQ(ReplacePercentS("%d/%S/%s", "1f"), "%d/1f/%s");
  // The replacement contains the text searched for, so a search that began again inside it would
  // never end.
  EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
  EXPECT_EQ(Split(";a;", ';'), (std::vector<std::string_view>{"", "a", ""}));
}

TEST(Text, IsAnIntegerOnlyAsAWhole) {
  EXPECT_EQ(TryTextToInt("+012"), 12);
  EXPECT_EQ(TryTextToInt("-2147483648"), INT32_MIN);
  for (const char* text : {"", "+", "+-1", "1x", "2147483648"}) EXPECT_EQ(TextToIntDef(text, 7), 7) << text;
}

TEST(Escapers, LetThroughOnlyWhatIsSafeInTheirPlace) {
  // Lower-case i tags pass as they are and upper-case ones don't. An entity in the input is
  // ordinary text, so &amp; becomes &amp;amp;.
  ExpectEach(HtmlEncode, {{"<b a=\"'\">&amp;", "&lt;b a=&quot;&#39;&quot;&gt;&amp;amp;"},
                          {"<i>я</i><I>", "<i>я</i>&lt;I&gt;"},
                          {"\r\n\r\t\x01", "<br /><br /> "},
                          {"«&#149;\a&#7;»", "&#171;&#149;&#149;&#149;&#187;"}});
  ExpectEach(HtmlEncodeNobr, {{"<i> \t\n", "<nobr>&lt;i&gt;&nbsp;&nbsp;&nbsp;<br /></nobr>"}});
  ExpectEach(AttrEncode, {{"<i>\"'\n\t", "&lt;i&gt;&quot;&#39;&#13;&#10;&#9;"}});
  ExpectEach(JsEncode, {{"'\"\\</&\r\n\t&#149;©", R"(\x27\x22\\\x3c/\x26\n\u2022\xa9)"}});
  // Decoding also drops bare marks: the b tags lose their brackets, and a lone & or quotation mark
  // disappears.
  ExpectEach(HtmlDecode,
             {{"&lt;x&gt;&amp;lt;&nbsp;<br />&#39;&#171;", "<x>&lt; \r\n'«"}, {"<b>x</b> & <i>\"\t", "bx/b  <i>\t"}});
}

TEST(Escapers, StopBeforeWhatDoesNotFitWhole) {
  // The letter and &amp; would take six characters, so at a limit of 5 the entity is left out
  // whole rather than cut.
  EXPECT_EQ(HtmlEncodeMax("a&b", 5), "a");
  EXPECT_EQ(HtmlEncodeMax("a&bc", 7), "a&amp;b");
  EXPECT_EQ(HtmlEncodeNobrMax("abc", 2), "ab");
  // The opening tag and the letters take 9 characters and the closing tag 7 more, 16 in all, so at
  // 15 the closing tag is left out.
  EXPECT_EQ(HtmlEncodeNobrMax("abc", 15), "<nobr>abc");
}

TEST(LineNumbers, NumberEveryLineThatHasSomething) {
  ExpectEach(MakeLineNumbers, {{"a\r\n", "&nbsp;&nbsp;1<br />"}, {"{\n}", "&nbsp;&nbsp;1<br />&nbsp;&nbsp;2"}});
  EXPECT_TRUE(MakeLineNumbers(std::string(100, '\n')).ends_with("<br />&nbsp;99<br />100<br />"));
  // The first number takes 13 characters. A break and the second number would make 32, so at 20
  // both are left out.
  EXPECT_EQ(MakeLineNumbersMax("a\nb", 20), "&nbsp;&nbsp;1");
}

TEST(Names, GiveSlugsAndLookAlikeKeys) {
  ExpectEach(MakeNameSlug, {{"<I>Задача</i> A+B!", "zadacha_aplusb"},
                            {"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "abvgdeejziyklmnoprstufhcchshshieyuya"}});
  // Letters that look alike in the two alphabets fall together, as do O and zero, so two spellings
  // of one name give one key. MakeNameUnq below changes only the case.
  ExpectEach(MakeNameHsh,
             {{"Ясав-0", "ЯCABO"}, {"яcaB0", "ЯCABO"}, {"ёзкмнпртухчь б", "E3KMHNPTYX4BБ"}, {"<i></i>Ann", "ANN"}});
  EXPECT_EQ(MakeNameUnq("ёж x"), "ЁЖ X");
}

}  // namespace
}  // namespace velmarion
