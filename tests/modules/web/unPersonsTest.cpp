#include <gtest/gtest.h>

#include <vector>

#include "modules/web/unPersons.h"
#include "platform/unAddress.h"

namespace velmarion {
namespace {

std::vector<int> Read;  // the users whose rows the database was asked for

// As the database holds them: only user 4d, whom no page has seen yet.
void ReadFromDatabase(int user, std::string_view /*address*/) {
  Read.push_back(user);
  if (user == 0x4d) NoteSession(user, "fresh", false);
}

std::string PersonWith(std::string_view cookies, std::string_view address = "2001:db8:1:2::5") {
  const TIdHTTPRequestInfoFromApache request{.RemoteIP = std::string(address),
                                             .RawHeaders = {{"Cookie", std::string(cookies)}}};
  return PersonOf(request, ReadFromDatabase);
}

TEST(Persons, AreSignedInUsersByTheSessionThatThePagesFoundAndOtherwiseMachines) {
  NoteSession(0x2a, "s3cret", false);
  NoteSession(0x2b, "other", false);
  const struct {
    std::string_view cookies;
    std::string_view person;
  } cases[] = {{"velmarionuid=2a; velmarionsession=s3cret", "user 2a"},
               // Any pair of the cookies that the browser holds.
               {"velmarionuid=deleted; velmarionuid=2a; velmarionsession=old; velmarionsession=s3cret", "user 2a"},
               {"velmarionuid=2b; velmarionsession=s3cret", "2001:db8:1:2::/64"},
               {"velmarionuid=2a; velmarionsession=guessed", "2001:db8:1:2::/64"},
               {"velmarionuid=2a; velmarionsession=", "2001:db8:1:2::/64"},
               {"velmarionuid=2A; velmarionsession=s3cret", "2001:db8:1:2::/64"},
               // No user that the pages have seen: a made-up id buys no share of its own.
               {"velmarionuid=1234; velmarionsession=s3cret", "2001:db8:1:2::/64"},
               {"", "2001:db8:1:2::/64"}};
  for (const auto& [cookies, person] : cases) EXPECT_EQ(PersonWith(cookies), person) << cookies;
  EXPECT_EQ(PersonWith("velmarionuid=2a; velmarionsession=s3cret", "127.0.0.2"), "user 2a");
}

// After a start, no session is noted yet; a forger's ids cost no more reads than the page would make.
TEST(Persons, AreLookedUpOnceWhenNoPageHasSeenThemYet) {
  Read.clear();
  EXPECT_EQ(PersonWith("velmarionuid=4d; velmarionsession=fresh"), "user 4d");
  EXPECT_EQ(PersonWith("velmarionuid=4d; velmarionsession=fresh"), "user 4d");
  EXPECT_EQ(Read, std::vector{0x4d});
  EXPECT_EQ(PersonWith("velmarionuid=5a; velmarionuid=5b; velmarionuid=5c; velmarionsession=x"), "2001:db8:1:2::/64");
  EXPECT_EQ(PersonWith("velmarionuid=5d"), "2001:db8:1:2::/64");
  EXPECT_EQ(Read, (std::vector{0x4d, 0x5a, 0x5b}));
}

// While one request of a machine reads a made-up user, the machine's others read none, and another machine's may.
void ReadWhileOthersAsk(int user, std::string_view address) {
  Read.push_back(user);
  if (user != 0x6a) return;
  EXPECT_EQ(PersonWith("velmarionuid=6b; velmarionsession=x", address), MachineOf(address));
  EXPECT_EQ(PersonWith("velmarionuid=6c; velmarionsession=x", "127.0.0.3"), "127.0.0.3");
}

TEST(Persons, AreReadForOneRequestOfAMachineAtATime) {
  Read.clear();
  const TIdHTTPRequestInfoFromApache request{.RemoteIP = "127.0.0.2",
                                             .RawHeaders = {{"Cookie", "velmarionuid=6a; velmarionsession=x"}}};
  EXPECT_EQ(PersonOf(request, ReadWhileOthersAsk), "127.0.0.2");
  EXPECT_EQ(Read, (std::vector{0x6a, 0x6c}));
  EXPECT_EQ(PersonWith("velmarionuid=6b; velmarionsession=x", "127.0.0.2"), "127.0.0.2");
  EXPECT_EQ(Read, (std::vector{0x6a, 0x6c, 0x6b}));
}

TEST(Persons, LoseTheirOwnShareWithTheirSession) {
  const std::string cookies = "velmarionuid=3c; velmarionsession=first";
  NoteSession(0x3c, "first", false);
  EXPECT_EQ(PersonWith(cookies, "127.0.0.2"), "user 3c");
  NoteSession(0x3c, "renewed", false);
  EXPECT_EQ(PersonWith(cookies, "127.0.0.2"), "127.0.0.2");
  EXPECT_EQ(PersonWith("velmarionuid=3c; velmarionsession=renewed", "127.0.0.2"), "user 3c");
  NoteSession(0x3c, "renewed", true);
  EXPECT_EQ(PersonWith("velmarionuid=3c; velmarionsession=renewed", "127.0.0.2"), "127.0.0.2");
}

}  // namespace
}  // namespace velmarion
