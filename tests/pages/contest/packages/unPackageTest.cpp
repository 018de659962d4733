/*
 * Exports packages to zip archives, imports them again, and checks what survives, what is refused
 * and what damage does. Sum supplies the sample package and Written turns it into an archive; Read
 * and FaultOf import an archive and take out the package or the fault. Described builds an archive
 * around a handwritten descriptor, p.xml. The last two tests damage data with generators of fixed
 * seed, so a failing round can be repeated. The archives need the zip library, which the fixture
 * loads before each test.
 */
#include <gmock/gmock.h>

#include <map>
#include <random>

#include "modules/core/text/unEscape.h"
#include "pages/contest/packages/format/unPackage.h"
#include "pages/contest/packages/zip/zlibwapi.h"
#include "unPackageFixture.h"

namespace velmarion {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;
using enum TPackageFault::TKind;

// The gaps are deliberate test data: tests are numbered 3 and 7, the second has no pattern, and
// the one solution sits in slot 2 of ten. Texts are held HTML-encoded. FPREVOLUMEEN is set without
// a Volume, so it must not reach the descriptor, whereas FPRECONTESTEN goes with a Contest and
// must.
TPackage Sum() {
  TPackage package{
      .Properties = {.FDIFFICULTY = 2, .FAUTOLIMITS = 1, .FTIMELIMITNATIVE = 1500, .FMEMORYLIMITCUSTOM = 7},
      .Contest = TPackageCollection{"Финал", "Final"},
      .StatementRu = "Сложите",
      .StatementEn = "Add",
      .Figures = {{4, {"", "GIF89a"}, {"", "\x89PNG"}}},
      .Tests = {{3, {"", "1 2\r\n"}, {"", "3"}}, {7, {"", "0 0"}, {}}},
      .Checkers = {{TSyntaxNumber::Pas, {"", "begin end."}}}};
  package.Properties.FNAMERU = "Сумма";
  package.Properties.FNAMEEN = "A+B";
  package.Properties.FNOTEEN = "x &amp; y";
  package.Properties.FPRECONTESTEN = "C";
  package.Properties.FPREVOLUMEEN = "outside any volume";
  package.Solutions.resize(10);
  package.Solutions[2] = {TSyntaxNumber::Java, {"", "class A {}"}};
  return package;
}

class Packages : public TZipFixture {
 protected:
  // A fault makes std::get throw, so an archive that is refused unexpectedly fails the test
  // instead of giving an empty package.
  static TPackage Read(std::string_view archive, const TProblemRow& current = {}) {
    return std::get<TPackage>(ReadPackage(archive, current, TLanguage::English));
  }
  // Takes the files by value because the descriptor is appended to them, as the archive's last
  // entry.
  static std::string Described(const std::string& elements, TFiles files = {}) {
    files.emplace_back("p.xml", "<Problem>" + elements + "</Problem>");
    return Zip(files);
  }
  static std::string Written(const TPackage& package) { return WritePackage(package, "http://site/").value_or(""); }
  // The package is the variant's first alternative, so index 0 means that the import succeeded and
  // there is no fault to return.
  static std::optional<TPackageFault> FaultOf(std::string_view archive) {
    const auto read = ReadPackage(archive, {}, TLanguage::English);
    return read.index() == 0 ? std::nullopt : std::optional(std::get<TPackageFault>(read));
  }
  static std::string Repeated(std::string_view text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
  }
};

TEST_F(Packages, AreLaidOutAsOtherServersExpect) {
  const std::string archive = Written(Sum());
  // The file names start with a form of the English name, A+B giving aplusb. Tests 3 and 7 are
  // renumbered 1 and 2, while a solution's number comes from its slot: index 2 gives 03.
  EXPECT_THAT(ZipListEntries(archive),
              Optional(ElementsAre("aplusb_ru.htm", "aplusb_en.htm", "aplusb_image_ru_1.gif", "aplusb_image_en_1.png",
                                   "tests/aplusb_1_input.txt", "tests/aplusb_1_pattern.txt", "tests/aplusb_2_input.txt",
                                   "aplusb_checker_1.dpr", "aplusb_solver_03.java", "aplusb.xml")));
  // A zip archive ends with its comment, so this text is found at the very end of the bytes. The
  // names are decoded there: the stored &amp; appears as a plain ampersand.
  EXPECT_THAT(archive, EndsWith("Problem to upload into Velmarion (http://site/)\r\n"
                                "Задача для загрузки в Velmarion (http://site/)\r\nA+B. x & y\r\nСумма\r\n"));
  EXPECT_THAT(ZipListEntries(WriteTestsOnlyPackage(Sum()).value_or("")),
              Optional(ElementsAre("aplusb_1_input.txt", "aplusb_1_pattern.txt", "aplusb_2_input.txt")));
  // A package without tests gives an empty string and not a failure: an optional without a value
  // would not equal "".
  EXPECT_EQ(WriteTestsOnlyPackage({}), "");

  std::string descriptor = ZipExtractEntry(archive, "aplusb.xml", archive.size()).value_or("");
  // The raw string below has bare line feeds, so the carriage returns have to go before the two
  // are compared.
  std::erase(descriptor, '\r');
  EXPECT_EQ(descriptor, R"(<?xml version="1.0" encoding="windows-1251"?>
<Problem generator="Velmarion 2.4">
  <Name lang="ru">Сумма</Name>
  <Name lang="en">A+B</Name>
  <Contest><Name lang="ru">Финал</Name><Name lang="en">Final</Name></Contest>
  <PreContest lang="en">C</PreContest>
  <Note lang="en">x & y</Note>
  <Difficulty>2</Difficulty>
  <TimeLimit platform="native">1500</TimeLimit>
  <TimeLimit platform="javavm">0</TimeLimit>
  <TimeLimit platform="dotnet">0</TimeLimit>
  <TimeLimit platform="custom">0</TimeLimit>
  <MemoryLimit platform="native">0</MemoryLimit>
  <MemoryLimit platform="javavm">0</MemoryLimit>
  <MemoryLimit platform="dotnet">0</MemoryLimit>
  <MemoryLimit platform="custom">7</MemoryLimit>
  <AutoLimits>1</AutoLimits>
  <Statement lang="ru" src="aplusb_ru.htm" />
  <Statement lang="en" src="aplusb_en.htm" />
  <Figure n="4"><Image lang="ru" src="aplusb_image_ru_1.gif" /></Figure>
  <Figure n="4"><Image lang="en" src="aplusb_image_en_1.png" /></Figure>
  <TestList inputmask="tests/aplusb_*_input.txt" patternmask="tests/aplusb_*_pattern.txt" />
  <Judge><Checker src="aplusb_checker_1.dpr" /></Judge>
  <Attempt><Solver src="aplusb_solver_03.java" /></Attempt>
</Problem>
)");
}

TEST_F(Packages, ComeBackAsTheyWereWritten) {
  TPackage read = Read(Written(Sum()));
  // The tests come back as 1 and 2, not 3 and 7, and their file names have lost the tests/
  // directory.
  EXPECT_THAT(read.Tests, ElementsAre(FieldsAre(1, FieldsAre("aplusb_1_input.txt", "1 2\r\n"), testing::_),
                                      FieldsAre(2, testing::_, FieldsAre("", ""))));
  // The import packs solutions from slot 0. Moving this one back to slot 2 of ten makes the second
  // export name it aplusb_solver_03.java again.
  ASSERT_EQ(read.Solutions.size(), 1);
  read.Solutions.resize(10);
  std::swap(read.Solutions[0], read.Solutions[2]);
  // Compares whole archives byte for byte, so equal content must give equal bytes, whenever it is
  // written. EXPECT_EQ would print both binary archives on a mismatch.
  EXPECT_TRUE(Written(read) == Written(Sum()));
}

TEST_F(Packages, NoNameBreaksThem) {
  const std::string longest = Repeated("+", 80);
  // Names that look like markup, closed, unclosed or crossed, must come back as plain text. The
  // last is 80 characters long, the same limit that the random descriptors are held to below.
  for (const char* name : {"a < b", "x<sup>2</sup> < 5", "<i>open", "</i>stray", "<i><sub>x</i></sub>", "</Name>",
                           "<!--", "\"q\" & 'r' >", "two\r\nlines", "???", longest.c_str()}) {
    TPackage package = Sum();
    package.Properties.FNAMEEN = HtmlEncode(name);
    package.Section = {HtmlEncode(name), "after"};
    const TPackage read = Read(Written(package));
    EXPECT_EQ(read.Properties.FNAMEEN, HtmlEncode(name));
    // The second half, "after", shows that the text following a hostile name is still read as its
    // own element. The statement and the tests below check the same for the rest of the
    // descriptor.
    EXPECT_THAT(read.Section, Optional(FieldsAre(HtmlEncode(name), "after")));
    EXPECT_EQ(read.StatementEn, "Add") << name;
    EXPECT_EQ(read.Tests.size(), 2) << name;
  }
}

TEST_F(Packages, OneFailedEntryFailsTheExport) {
  static int callsLeft = 0;
  static decltype(::zipCloseFileInZip)* real = nullptr;
  ASSERT_TRUE(ZlibLibrary);
  // The library calls through a plain function pointer, which a lambda can become only without
  // captures; that is why callsLeft and real are static.
  real = std::exchange(ZlibLibrary->zipCloseFileInZip,  // NOLINT(bugprone-unchecked-optional-access)
                       [](zipFile zip) { return --callsLeft == 0 ? ZIP_ERRNO : real(zip); });
  // The first close goes through and the second reports an error. The count then runs below zero,
  // so later closes succeed and cannot hide a lost error. It is set again for the second export,
  // which closes three entries.
  callsLeft = 2;
  EXPECT_FALSE(WritePackage(Sum(), ""));
  callsLeft = 2;
  EXPECT_FALSE(WriteTestsOnlyPackage(Sum()));
}

// The number in a test's file name is its number, so 001 gives 1. Test 3 is dropped for its empty
// input, 00004 for its zeros, and 99 because it exceeds the archive's twelve entries. Line ends
// become CR LF.
TEST_F(Packages, WithoutADescriptorAreReadByTheirFileNames) {
  const TPackage read = Read(Zip({{"b.html", "second"},
                                  {"A.HTM", "first"},
                                  {"empty.xml", "no element"},
                                  {"t/001.in", "1\n2"},
                                  {"t/001.out", "3\n"},
                                  {"t/2.IN", "4"},
                                  {"t/03.in", ""},
                                  {"t/00004.in", "too many zeros"},
                                  {"t/99.in", "beyond the entries"},
                                  {"a.pas", "not taken"},
                                  {"src/check.cpp", "int main;"},
                                  {"pic.jpeg", "jpeg"}}));
  // A.HTM is taken although b.html comes first in the archive.
  EXPECT_EQ(read.StatementEn, "first");
  EXPECT_EQ(read.StatementRu, "");
  EXPECT_THAT(read.Tests, ElementsAre(FieldsAre(1, FieldsAre("001.in", "1\r\n2"), FieldsAre("001.out", "3\r\n")),
                                      FieldsAre(2, FieldsAre("2.IN", "4"), FieldsAre("", ""))));
  EXPECT_THAT(read.Checkers, ElementsAre(FieldsAre(TSyntaxNumber::Cpp, FieldsAre("check.cpp", "int main;"))));
  EXPECT_THAT(read.Figures, ElementsAre(FieldsAre(1, FieldsAre("pic.jpeg", "jpeg"), FieldsAre("", ""))));
}

TEST_F(Packages, ChangeOnlyThePropertiesThatTheyName) {
  // Match and Book are read as other names for Contest and Volume, and the case of element and
  // attribute names does not matter here. Both PreMatch and PreContest are given, and "new" must
  // win.
  const std::string archive = Described(R"(<match><name LANG="RU">Старый</name></match><Book/>
    <PreMatch lang="ru">old</PreMatch><PreContest lang="ru">new</PreContest><PreBook lang="ru">7</PreBook>
    <Hint lang="ru"></Hint><Difficulty>6</Difficulty>
    <TimeLimit platform="native">soon</TimeLimit><MemoryLimit platform="dotnet">-5</MemoryLimit>)");
  const TPackage read = Read(archive, {.FDIFFICULTY = 3, .FTIMELIMITJAVAVM = 9, .FHINTRU = "x", .FHINTEN = "kept"});
  const TProblemRow& row = read.Properties;
  EXPECT_THAT(std::tie(row.FPRECONTESTRU, row.FPREVOLUMERU, row.FHINTRU, row.FHINTEN),
              FieldsAre("new", "7", "", "kept"));
  // A difficulty of 6 becomes 0 and not the current 3, and the unreadable "soon" becomes 2000. The
  // Java limit is not named, so it keeps its 9, while -5 is stored as it stands.
  EXPECT_THAT(std::tie(row.FDIFFICULTY, row.FTIMELIMITNATIVE, row.FTIMELIMITJAVAVM, row.FMEMORYLIMITDOTNET),
              FieldsAre(0, 2000, 9, -5));
  EXPECT_THAT(read.Contest, Optional(FieldsAre("Старый", "")));
  // An empty Book element is enough to give the package a volume, though it has no name.
  EXPECT_TRUE(read.Volume && !read.Section);
  EXPECT_FALSE(read.ReplacesFigures || read.ReplacesTests || read.ReplacesCheckers);
}

TEST_F(Packages, FiguresAreNumberedAndTheirHalvesJoined) {
  const TFiles pictures = {{"r", "R"}, {"e", "E"}};
  const TPackage read = Read(Described(R"(<Figure n="9"><Image lang="en" src="E"/></Figure><Hint/>
    <Figure><Image src="r"/></Figure><Figure n="5"><Image src="missing"/></Figure>
    <Figure n="9"><Image src="e"/><Image lang="ru" src="r"/></Figure>)",
                                       pictures));
  // The two figures with n="9" become one: the first gives the English half, and in the second the
  // later Russian image replaces the one without a language, which counts as Russian. The figure
  // without a number gets 3, its place among the descriptor's elements, Hint included. Number 5 is
  // dropped because its file is missing.
  EXPECT_THAT(read.Figures, ElementsAre(FieldsAre(9, FieldsAre("r", "R"), FieldsAre("e", "E")),
                                        FieldsAre(3, FieldsAre("r", "R"), FieldsAre("", ""))));

  const TPackage lowerCase = Read(Described(R"(<figure><Image src="r"/></figure>)", pictures));
  // A lower-case figure element still marks the figures as replaced, but none is read from it.
  EXPECT_TRUE(lowerCase.ReplacesFigures);
  EXPECT_THAT(lowerCase.Figures, IsEmpty());
}

TEST_F(Packages, AreRefusedWithTheFileAtFault) {
  const std::string statement = R"(<Statement lang="ru" src="S.htm"/>)";
  std::string damaged = Described(statement, {{"s.htm", "some statement"}});
  // The first s.htm is the name in the entry's own header, five bytes long, so offset 8 lies
  // beyond it. One flipped bit there makes the extraction fail.
  damaged[damaged.find("s.htm") + 8] ^= 1;

  EXPECT_EQ(FaultOf("text"), TPackageFault{List});
  // A missing statement and an empty one give the same fault, with the name as the descriptor
  // spells it. A failed extraction names the archive's entry instead, hence s.htm below.
  EXPECT_EQ(FaultOf(Described(statement)), (TPackageFault{Statement, "S.htm"}));
  EXPECT_EQ(FaultOf(Described(statement, {{"s.htm", ""}})), (TPackageFault{Statement, "S.htm"}));
  EXPECT_EQ(FaultOf(damaged), (TPackageFault{Extraction, "s.htm"}));
}

TEST_F(Packages, CannotExpandWithoutBound) {
  const std::string solution = R"(<Attempt><Solver src="a"/></Attempt>)";
  const TFiles megabyte = {{"a", std::string(1 << 20, 'x')}};
  // Each use of an entry counts, even of the same one: 255 times 1 MiB passes and 256 times does
  // not. 20000 uses of a single byte are refused too, although they add up to little. The last
  // case is a descriptor of 4 MiB, which is itself too large.
  EXPECT_EQ(FaultOf(Described(Repeated(solution, 255), megabyte)), std::nullopt);
  EXPECT_EQ(FaultOf(Described(Repeated(solution, 256), megabyte)), (TPackageFault{Extraction, "a"}));
  EXPECT_EQ(FaultOf(Described(Repeated(solution, 20000), {{"a", "x"}})), (TPackageFault{Extraction, "a"}));
  EXPECT_EQ(FaultOf(Described(Repeated("<a/>", 1 << 20))), (TPackageFault{Extraction, "p.xml"}));
}

// Overwrites, cuts out or repeats a few stretches.
std::string Damaged(std::string bytes, std::string_view alphabet, std::mt19937& random) {
  // One to four changes. A cut at place 0 leaves nothing, and the loop must then stop, since the
  // remainder by a size of zero is undefined.
  for (size_t left = 1 + random() % 4; left > 0 && !bytes.empty(); --left) {
    const size_t place = random() % bytes.size();
    const size_t length = 1 + random() % 4;
    switch (random() % 8) {
      case 0: bytes.resize(place); break;
      case 1: bytes.erase(place, length); break;
      // Copies 20 to 80 bytes, or fewer near the end; substr makes its own string, so inserting
      // into the source is sound.
      case 2: bytes.insert(place, bytes.substr(random() % bytes.size(), length * 20)); break;
      default: bytes.replace(place, length, length, alphabet[random() % alphabet.size()]);
    }
  }
  return bytes;
}

TEST_F(Packages, DamagedAtRandomGiveAFaultOrSoundFiles) {
  const std::string archive = Written(Sum());
  std::mt19937 random(1);
  std::map<TPackageFault::TKind, int> faults;
  for (int round = 0; round < 4000; ++round) {
    // The length 6 is given because the alphabet starts with a null character, which would
    // otherwise end it at once. The generator is passed by reference, so each round goes on from
    // the last instead of repeating its damage.
    const auto read = ReadPackage(Damaged(archive, {"\0\1\x08\x0c\x7f\xff", 6}, random), {}, TLanguage::English);
    if (const auto* fault = std::get_if<TPackageFault>(&read)) {
      ++faults[fault->Kind];
      continue;
    }
    for (const TPackageTest& test : std::get<TPackage>(read).Tests) {
      // Damage may cost a package some tests, but an input that does come back must be one of the
      // two originals, unaltered.
      ASSERT_THAT(test.Input.Content, testing::AnyOf("1 2\r\n", "0 0")) << round;
    }
  }
  EXPECT_EQ(faults.size(), 3);
}

TEST_F(Packages, RandomDescriptorsGiveOnlyWhatCanBeStored) {
  const std::string archive = Written(Sum());
  const std::string descriptor = ZipExtractEntry(archive, "aplusb.xml", archive.size()).value_or("");
  std::mt19937 random(2);
  for (int round = 0; round < 1500; ++round) {
    std::string hostile = archive;
    // The damaged descriptor is added beside the intact aplusb.xml, and the other entries stay
    // whole. So a fault may only concern a statement, as when a damaged src names no file.
    ASSERT_TRUE(ZipAddEntry(hostile, "a.xml", Damaged(descriptor, "<>/\"=* &!9-", random)));
    const auto read = ReadPackage(hostile, {}, TLanguage::English);
    if (const auto* fault = std::get_if<TPackageFault>(&read)) {
      ASSERT_EQ(fault->Kind, Statement) << round;
      continue;
    }
    const TProblemRow& row = std::get<TPackage>(read).Properties;
    for (const std::string& text : {row.FNAMERU, row.FNAMEEN, row.FNOTEEN, row.FPRECONTESTEN}) {
      // Decoding and encoding again must change nothing, which also rules out a text cut inside an
      // entity: "&am" would come back as "&amp;am".
      ASSERT_TRUE(text.size() <= 80 && HtmlEncode(HtmlDecode(text)) == text) << text;
    }
  }
}

}  // namespace
}  // namespace velmarion
