#include <gtest/gtest.h>

#include <string>

#include "modules/web/host/unFormPages.h"
#include "modules/web/resources/unResources.h"

namespace velmarion {
namespace {

struct TPageKind {
  std::string Command;
  std::string Document;
  bool Form;
  bool Fixed;
};

// Before a request's body is read, the module asks which page will answer it: a page that reads a form is given its
// body, and only pictures, scripts, styles and distributions skip the database's turns, since every other page,
// help and about too, reads the database.
TEST(FormPages, TellWhichPagesReadAFormAndWhichNeverWaitForTheDatabase) {
  LoadResources(VELMARION_IMAGES_DIRECTORY);
  const TPageKind kinds[] = {
      {"POST", "/en/signin", true, false},
      {"POST", "/ru/attemptcreate", true, false},
      {"GET", "/en/help", false, false},
      {"GET", "/en/about", false, false},
      {"GET", "/en/problems", false, false},
      {"GET", "/en/images/7/PICK.PNG", false, true},
      {"GET", "/ru/styles/18/screen.css", false, true},
      {"GET", "/en/scripts/18/common.js", false, true},
      {"GET", "/en/images/7/../../help", false, false},
      {"GET", "/en//images/7/PICK.PNG", false, false},
      {"GET", "/xx/images/7/PICK.PNG", false, false},
      {"GET", "/en/images/7/none.png", false, false},
  };
  for (const auto& [command, document, form, fixed] : kinds) {
    const TIdHTTPRequestInfoFromApache request{.Command = command, .Document = document};
    EXPECT_EQ(TakesForm(request), form) << command << ' ' << document;
    EXPECT_EQ(ServesFixedContent(request), fixed) << document;
  }
  ClearResources();
}

}  // namespace
}  // namespace velmarion
