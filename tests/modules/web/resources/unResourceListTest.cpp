/*
 * Fills one list with names in mixed case and order, then looks up present, differently cased and
 * absent names.
 */
#include <gtest/gtest.h>

#include "modules/web/resources/unResourceList.h"

namespace velmarion {
namespace {

TEST(ResourceList, FindsNamesInAnyLatinCaseAndKeepsTheFirstOfTwins) {
  TResourceList list;
  // The underscore sorts between Z and a in ASCII, so its place depends on the case to which
  // letters are folded.
  for (const char* name : {"m.png", "Z.png", "_.png", "a.png", "я.png", "M.PNG", "B.png"}) list.Add({.Name = name});

  const struct {
    std::string_view asked, found;
  } cases[] = {{"M.PNG", "m.png"}, {"z.png", "Z.png"}, {"_.png", "_.png"}, {"A.png", "a.png"}, {"b.png", "B.png"},
               {"я.png", "я.png"}, {"Я.png", "none"},  {"m.pn", "none"},   {"яя", "none"},     {"", "none"}};
  // M.PNG finds m.png, the twin added first. Cyrillic letters are compared as they are, so a
  // capital Я does not find я.
  for (const auto& [asked, found] : cases) {
    const TResource* resource = list.FindByName(asked);
    EXPECT_EQ(resource ? resource->Name : "none", found) << asked;
  }
}

}  // namespace
}  // namespace velmarion
