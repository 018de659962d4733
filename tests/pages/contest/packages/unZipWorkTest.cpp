#include <gmock/gmock.h>

#include "unPackageFixture.h"

namespace velmarion {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Optional;
using ZipWork = TZipFixture;

constexpr size_t Plenty = 1 << 20;

TEST_F(ZipWork, EntriesComeBackInOrderUnderTheLastComment) {
  const std::string large(200000, 'x');
  std::string archive;
  ASSERT_TRUE(ZipAddEntry(archive, "b", large, std::string(500, 'c')));
  ASSERT_TRUE(ZipAddEntry(archive, "B", "other", "last"));

  EXPECT_THAT(archive, EndsWith("last"));
  EXPECT_THAT(ZipListEntries(archive), Optional(ElementsAre("b", "B")));
  EXPECT_EQ(ZipExtractEntry(archive, "b", large.size()), large);
  EXPECT_EQ(ZipExtractEntry(archive, "B", Plenty), "other");
  EXPECT_FALSE(ZipExtractEntry(archive, "b", large.size() - 1));
  EXPECT_FALSE(ZipExtractEntry(archive, "c", Plenty));
}

TEST_F(ZipWork, OnlyAnArchiveWithEntriesIsListed) {
  const std::string withoutEntries = "PK\5\6" + std::string(18, '\0');
  for (const std::string& bytes : {std::string(), std::string("some text"), withoutEntries}) {
    EXPECT_FALSE(ZipListEntries(bytes));
  }
  EXPECT_THAT(ZipListEntries(Zip({{std::string(300, 'n'), "1"}})), Optional(ElementsAre(std::string(255, 'n'))));
}

TEST_F(ZipWork, AnEntryShorterThanItClaimsIsDamaged) {
  constexpr size_t LocalSize = 22;
  constexpr size_t CentralSize = 24;
  std::string archive = Zip({{"a", "12345"}});
  archive[LocalSize] = archive[archive.rfind("PK\1\2") + CentralSize] = 9;
  EXPECT_FALSE(ZipExtractEntry(archive, "a", Plenty));
}

TEST_F(ZipWork, ALibraryIsLoadedWholeOrNotAtAll) {
  for (const char* name : {"libnothing.so", "libz.so.1"}) {
    LoadZipLibrary(name);
    EXPECT_FALSE(IsZipLibraryLoaded()) << name;
  }
}

}  // namespace
}  // namespace velmarion
