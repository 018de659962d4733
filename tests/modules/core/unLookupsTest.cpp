/*
 * Lookups from stored numbers, file names and first bytes of files to names, languages, images and
 * status codes are compared with fixed answers. Input that is not known must give a neutral answer
 * instead of a failure. Compilers is a global list, which the first test fills and empties again.
 */
#include <gtest/gtest.h>

#include "modules/core/unFileNames.h"
#include "modules/core/unListContext.h"
#include "modules/core/unStatus.h"
#include "modules/core/unSyntax.h"
#include "modules/core/unVerdict.h"

namespace velmarion {
namespace {

using enum TSyntaxNumber;

TEST(Compilers, AreFoundInOrderOfPreference) {
  EXPECT_EQ(MakeCompilerID(Java, "abc"), 0x02626163);
  Compilers = {{false, Cpp, "old"}, {true, Cpp, "first"}, {true, Cpp, "second"}, {false, Pas, "gone"}};
  const auto resolve = [](TSyntaxNumber syntax, const char* name) {
    return ResolveCompiler(MakeCompilerID(syntax, name), syntax);
  };
  EXPECT_EQ(resolve(Cpp, "second").CompilerName, "second");
  // A disabled compiler gives way to the first enabled one of its language.
  EXPECT_EQ(resolve(Cpp, "old").CompilerName, "first");
  // With no enabled compiler for the language, the disabled one itself is the answer. If the
  // language has none at all, as below, a disabled placeholder is made that keeps the language
  // asked for.
  EXPECT_EQ(resolve(Pas, "gone").CompilerName, "gone");
  const TCompiler unknown = resolve(Python, "elsewhere");
  EXPECT_EQ(std::tie(unknown.Enabled, unknown.Syntax, unknown.CompilerName),
            std::tuple(false, Python, "Unknown compiler"));
  EXPECT_FALSE(resolve(TSyntaxNumber{-1}, "").Enabled);
  Compilers.clear();
  // The new name contains the old one, so replaced text must not be searched again.
  EXPECT_EQ(ReplaceSolverName("solver solver.c", "a_solver"), "a_solver a_solver.c");
}

TEST(Tables, TakeAnyStoredNumber) {
  EXPECT_EQ(VerdictTexts[VSuspended], "Suspended");
  // Numbers below and beyond the tables: a plain array would be read outside its bounds here.
  for (const int stray : {-1, 16, INT32_MAX}) {
    EXPECT_EQ(VerdictTexts[stray], "");
    EXPECT_EQ(DifficultyImages[stray], "");
    EXPECT_FALSE(IsRejectVerdict(TVerdict{stray}));
    EXPECT_EQ(GetSyntax(TSyntaxNumber{stray}).Key, "custom");
    EXPECT_EQ(GetContextGroup(TListContext{stray}), TContextGroup::None);
  }
}

TEST(StatusCodes, AreNamedAndQuietenedByFilters) {
  using enum TStatus;
  EXPECT_EQ(ErrorCodeName(TStatus{335544838}), "err_must_be_logged_on_download");
  EXPECT_EQ(ErrorCodeName(err_not_found), "335544850");
  EXPECT_TRUE(IsQuietCode(LoggedOnToQuiet(err_must_be_logged_on_download)));
  // Only the error about logging on is made quiet; others keep their code. The two functions for
  // the end of a stream below likewise change just that code.
  EXPECT_FALSE(IsQuietCode(LoggedOnToQuiet(err_must_be_owner)));
  EXPECT_EQ(IgnoreStreamEof(TStatus{335544374}), Ok);
  EXPECT_EQ(StreamEofToNotFound(ISC_UNAVAILABLE), ISC_UNAVAILABLE);
}

TEST(UploadedFiles, AreKnownByNameOrContent) {
  EXPECT_EQ(GetImageMimeType("\x89PNG"), "image/x-png");
  EXPECT_EQ(GetImageExtension("\xFF\xD8.."), ".jpg");
  // A bitmap's first bytes are not among the known ones, so it gets the neutral extension.
  EXPECT_EQ(GetImageExtension("BM."), ".raw");
  EXPECT_EQ(SyntaxFromFileName("a.c.JAVA"), Java);
  // Without a dot the name has no extension, and the default language is taken.
  EXPECT_EQ(SyntaxFromFileName("cpp"), Pas);
  EXPECT_EQ(SyntaxToExtension(Pas), ".dpr");
  EXPECT_EQ(SyntaxToExtension(CppNet), ".raw");
  EXPECT_EQ(ExtractLastNumber("a1b02.in"), 2);
  // A number too large for an int counts as 0, as if there were none.
  EXPECT_EQ(ExtractLastNumber("99999999999"), 0);
  // Only the last run of digits is masked: 12 becomes 7, and the 1 in front stays. A name without
  // digits gives an empty mask, which stays empty when filled.
  EXPECT_EQ(FillNumberMask(MaskLastNumber("1t12.in"), "7"), "1t7.in");
  EXPECT_EQ(FillNumberMask(MaskLastNumber("none"), "7"), "");
}

}  // namespace
}  // namespace velmarion
