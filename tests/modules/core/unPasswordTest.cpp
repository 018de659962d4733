/*
 * Passwords are hashed and checked again, both in the present form and in the older one that
 * databases may still hold, and random tokens and codes are drawn in bulk to test their form.
 */
#include <gtest/gtest.h>

#include <set>

#include "modules/core/unPassword.h"
#include "modules/core/unTokens.h"

namespace velmarion {
namespace {

TEST(Passwords, AreSaltedAndCountEveryCharacter) {
  const std::string stored = HashPassword(" a&b пароль 12345678 ");
  EXPECT_TRUE(stored.starts_with("$y$"));
  EXPECT_LE(stored.size(), 80);
  EXPECT_FALSE(IsLegacyPassCrypt(stored));
  // The same password gives another hash because each call draws a new salt. The outer spaces
  // above don't count, as the check that follows shows.
  EXPECT_NE(HashPassword("a&b пароль 12345678"), stored);
  EXPECT_TRUE(CheckPassword("a&b пароль 12345678", stored));
  EXPECT_FALSE(CheckPassword("x&b пароль 12345678", stored));
  // Damaged stored values must refuse even an empty password.
  for (const char* broken : {"", "*0", "$y$", "$y$j9T$salt$"}) EXPECT_FALSE(CheckPassword("", broken)) << broken;
}

TEST(Passwords, OfOlderDatabasesAreStillAccepted) {
  // The older form was made from text already escaped for HTML, so the check has to trim and
  // escape what the user types.
  EXPECT_TRUE(CheckPassword(" a&b ", MakePassCrypt("a&amp;b")));
  EXPECT_FALSE(CheckPassword("a&c", MakePassCrypt("a&amp;b")));
  // The ninth character takes the place of the first, so different passwords can share an older
  // hash.
  EXPECT_EQ(MakePassCrypt("123456789"), MakePassCrypt("92345678"));
  EXPECT_EQ(MakePassCrypt("secret"), "\x78\x80\x4E\x27\x45\x2C\x4D\x4E");
}

TEST(Tokens, KeepTheirFormatAndDoNotRepeat) {
  std::set<std::string> tokens;
  std::set<char> digits;
  for (int draw = 0; draw < 200; ++draw) {
    const std::string token = MakeSessionToken();
    ASSERT_TRUE(token.size() <= 16 && token.find_first_not_of("0123456789abcdef") == std::string::npos) << token;
    ASSERT_TRUE(tokens.insert(token).second);
    const std::string code = MakeNumberCode();
    ASSERT_EQ(code.size(), 4);
    digits.insert(code.begin(), code.end());
  }
  // Among 800 drawn characters each of the eight digits is practically certain to appear; 0 and 1
  // never may.
  EXPECT_EQ(std::string(digits.begin(), digits.end()), "23456789");
}

}  // namespace
}  // namespace velmarion
