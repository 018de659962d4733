// Archives for the tests of packages, made with the real zip library.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pages/contest/packages/zip/unZipWork.h"

namespace velmarion {

class TZipFixture : public testing::Test {
 protected:
  using TFiles = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override {
    LoadZipLibrary();
    ASSERT_TRUE(IsZipLibraryLoaded());
  }
  void TearDown() override { UnloadZipLibrary(); }

  static std::string Zip(const TFiles& files) {
    std::string archive;
    for (const auto& [name, content] : files) EXPECT_TRUE(ZipAddEntry(archive, name, content));
    return archive;
  }
};

}  // namespace velmarion
