// The file from which an administrator enters many users: one to a line, its columns separated by ";".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/core/entities/unUser.h"

namespace velmarion {

// One line that names somebody. It holds views into the file.
class TUserListLine {
 public:
  explicit TUserListLine(std::string_view line);

  // In its stored form.
  std::string Name() const;
  // Replaces what the line gives and keeps the rest; the city and the study place go to the columns of `language`.
  // A user who is not Loaded always gets a password: the name, when the line holds nothing else.
  void ApplyTo(TUser& user, TLanguage language) const;

 private:
  std::vector<std::string_view> Columns;
  bool NameOnly;
};

std::vector<TUserListLine> ReadUserList(std::string_view file);

}  // namespace velmarion
