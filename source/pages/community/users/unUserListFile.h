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
  // As typed: the second column, or the name when the line holds nothing else.
  std::string_view Password() const;
  // Replaces what the line gives and keeps the rest; the city and the study place go to the columns of `language`.
  // `digest` is that of Password(). A user who is Loaded takes it only from a line with a second column.
  void ApplyTo(TUser& user, std::string_view digest, TLanguage language) const;

 private:
  std::vector<std::string_view> Columns;
  bool NameOnly;
};

std::vector<TUserListLine> ReadUserList(std::string_view file);

}  // namespace velmarion
