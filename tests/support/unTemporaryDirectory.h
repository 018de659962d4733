#pragma once

#include <string>
#include <string_view>

namespace velmarion {

// A new empty directory, removed with all that it holds when the object goes.
class TTemporaryDirectory {
 public:
  TTemporaryDirectory();
  TTemporaryDirectory(const TTemporaryDirectory&) = delete;
  TTemporaryDirectory& operator=(const TTemporaryDirectory&) = delete;
  ~TTemporaryDirectory();

  // Ends in "/".
  const std::string& Path() const { return Directory; }
  std::string operator/(std::string_view name) const { return Directory + std::string(name); }

 private:
  std::string Directory;
};

}  // namespace velmarion
