/*
 * The site's signing key, the signatures made with it and the anchors that carry one are tried on
 * real files. A TSiteKey signs with the key at its path and draws one if the file is missing;
 * MakeAnchor and IsAnchorOf build on such a key. Each test gets its own temporary directory, and
 * the fixture sends the error log there too, so failures can be read back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "modules/core/text/unNumbers.h"
#include "modules/core/unConfiguration.h"
#include "modules/core/unSiteKey.h"
#include "modules/core/unTokens.h"
#include "platform/unCrypt.h"
#include "platform/unFiles.h"
#include "support/unTemporaryDirectory.h"

namespace velmarion {
namespace {

constexpr std::string_view Message = "2 5eed";

TEST(Hmac, IsTheStandardOne) {
  // A published example for HMAC with SHA-256. Comparing the function only with itself would not
  // show a mistake that it makes consistently.
  EXPECT_EQ(BytesToHexText(MakeHmac("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

// The logs go to the directory of the test.
class SiteKey : public testing::Test {
 protected:
  void SetUp() override { Configuration.RootDirectory = root.Path(); }
  // Runs before the members are destroyed, so the global settings let go of the directory while
  // root still exists.
  void TearDown() override { Configuration = {}; }

  const TTemporaryDirectory root;
};

TEST_F(SiteKey, IsDrawnOnceAndKeptForTheSiteAlone) {
  const std::string path = root / "signing.key";
  // Each call here makes a new TSiteKey, so the later ones can agree only by reading the key that
  // this one left in the file.
  const auto signature = TSiteKey(path).Sign("anchor", Message, 64);
  ASSERT_TRUE(signature);
  EXPECT_EQ(signature->size(), 64);

  // After a restart the same; for another purpose, or at another installation, not.
  EXPECT_EQ(TSiteKey(path).Sign("anchor", Message, 64), signature);
  // A shorter signature is the beginning of the longer one.
  EXPECT_EQ(TSiteKey(path).Sign("anchor", Message, 8), signature->substr(0, 8));
  EXPECT_NE(TSiteKey(path).Sign("browser", Message, 64), signature);
  EXPECT_NE(TSiteKey(root / "elsewhere.key").Sign("anchor", Message, 64), signature);

  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // Only the owner may read or write the key. The mask removes the bits for the type of file.
  EXPECT_EQ(status.st_mode & 0777, 0600);
  // The exact list also shows that no temporary file was left behind and no error was logged,
  // since the log would be in this directory.
  EXPECT_EQ(ListDirectory(root.Path()), (std::vector<std::string>{"elsewhere.key", "signing.key"}));
}

TEST_F(SiteKey, SignsNothingWithoutAKeyAndTriesAgain) {
  TSiteKey key(root / "later/signing.key");
  EXPECT_FALSE(key.Sign("anchor", Message, 8));
  std::filesystem::create_directory(root / "later");
  // The same object is asked again, so an earlier failure must not be remembered.
  EXPECT_TRUE(key.Sign("anchor", Message, 8));

  // A damaged key is not replaced, which would disown every cookie that the site has given.
  WriteFile(root / "cut.key", "0123");
  EXPECT_FALSE(TSiteKey(root / "cut.key").Sign("anchor", Message, 8));
  EXPECT_EQ(ReadFile(root / "cut.key"), "0123");

  const std::string log = ReadFile(root / "!!!error.txt").value_or("");
  EXPECT_NE(log.find("Can't make the site's key"), std::string::npos) << log;
  EXPECT_NE(log.find("cut.key is damaged"), std::string::npos) << log;
}

TEST_F(SiteKey, KnowsAnAnchorAgainOnlyForTheUserThatItWasMadeFor) {
  TSiteKey key(root / "signing.key");
  const std::string anchor = MakeAnchor(2, key);
  ASSERT_EQ(anchor.size(), 16);
  EXPECT_EQ(anchor.find_first_not_of("0123456789abcdef"), std::string::npos) << anchor;
  // An anchor has a random part, so two for one user differ, and IsAnchorOf can't simply make it
  // again and compare.
  EXPECT_NE(MakeAnchor(2, key), anchor);
  EXPECT_TRUE(IsAnchorOf(2, anchor, key));

  std::string changed = anchor;
  // Whatever the last character was, it is now another one that is still a hexadecimal digit.
  changed.back() = changed.back() == '0' ? '1' : '0';
  std::string upper = anchor;
  for (char& letter : upper) letter = static_cast<char>(std::toupper(letter));
  TSiteKey other(root / "other.key");
  // Every row departs from the good anchor in one respect: the user, a character, the length, the
  // key or the case of the letters. The key is held by reference, so the rows share the two
  // signers.
  const struct {
    int User;
    std::string Anchor;
    TSiteKey& Key;
  } refused[] = {{3, anchor, key},       {2, changed, key}, {2, anchor.substr(0, 15), key},
                 {2, anchor + "0", key}, {2, "", key},      {2, anchor, other},
                 {2, upper, key}};
  for (const auto& [user, text, signer] : refused) EXPECT_FALSE(IsAnchorOf(user, text, signer)) << user << " " << text;

  // Without a key, anchors are still secret, but none is known again.
  TSiteKey none(root / "missing/signing.key");
  const std::string plain = MakeAnchor(2, none);
  EXPECT_GE(plain.size(), 2);
  EXPECT_FALSE(IsAnchorOf(2, plain, none));
}

}  // namespace
}  // namespace velmarion
