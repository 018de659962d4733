#pragma once

#include <string>
#include <string_view>

#include "support/unTemporaryDirectory.h"

namespace velmarion {

// A temporary installation with bin/velmarion-sandbox, utils/ and workarea/. The sandbox runs nothing for root, so a
// process started as root is an ordinary user, in all its threads, for as long as the object lives. Make it before
// whatever else creates files, and let only one live at a time.
class TUnprivilegedInstallation {
 public:
  TUnprivilegedInstallation();

  // Ends in "/".
  const std::string& Path() const { return Directory.Path(); }
  std::string operator/(std::string_view name) const { return Directory / name; }

  // A file of the checkout, by its path from the checkout's root, which the ordinary user may be unable to read.
  std::string ReadCheckoutFile(std::string_view path) const;

 private:
  struct TOrdinaryUser {
    TOrdinaryUser();
    TOrdinaryUser(const TOrdinaryUser&) = delete;
    TOrdinaryUser& operator=(const TOrdinaryUser&) = delete;
    ~TOrdinaryUser();

    std::string ReadAsBefore(const std::string& path) const;

    const bool WasRoot;
  };

  TOrdinaryUser User;
  TTemporaryDirectory Directory;
};

}  // namespace velmarion
