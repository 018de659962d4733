/*
 * Cuts a user list into lines and writes the columns of a line into an account. ReadUserList keeps
 * the lines that have a name; the caller then hands ApplyTo the digest of Password(). The columns
 * are views, so the file's text must outlive the lines.
 */
#include "pages/community/users/unUserListFile.h"

#include <algorithm>

#include "modules/core/text/unText.h"
#include "modules/web/producers/unProducer.h"

namespace velmarion {
namespace {

enum TColumn : size_t { NameColumn, PasswordColumn, FirstTextColumn };

}  // namespace

// A final ";" ends the column before it and begins no other.
TUserListLine::TUserListLine(std::string_view line) : Columns(Split(line, ';')), NameOnly(Columns.size() == 1) {
  // "ivan;" loses its empty second column but is not NameOnly, so its name does not serve as the
  // password.
  if (!NameOnly && Trim(Columns.back()).empty()) Columns.pop_back();
}

std::string TUserListLine::Name() const { return MakeStoredText(Columns[NameColumn]); }

std::string_view TUserListLine::Password() const {
  return Columns.size() > PasswordColumn ? Columns[PasswordColumn] : TextIf(NameOnly, Columns[NameColumn]);
}

void TUserListLine::ApplyTo(TUser& user, std::string_view digest, TLanguage language) const {
  if (Columns.size() > PasswordColumn || !user.Loaded) user.FPASSCRYPT = digest;

  const bool russian = language == TLanguage::Russian;
  std::string* const texts[] = {&user.FROOM,
                                &user.FEMAILPUB,
                                &user.FUINPUB,
                                russian ? &user.FCITYRU : &user.FCITYEN,
                                russian ? &user.FSTUDYPLACERU : &user.FSTUDYPLACEEN,
                                &user.FBIRTHDATE};
  // A short line leaves the later fields alone: four columns set just the room and the public
  // e-mail.
  for (size_t i = 0; i < std::size(texts) && FirstTextColumn + i < Columns.size(); ++i) {
    *texts[i] = MakeStoredText(Columns[FirstTextColumn + i]);
  }
}

std::vector<TUserListLine> ReadUserList(std::string_view file) {
  std::vector<TUserListLine> lines;
  while (!file.empty()) {
    const std::string_view text = file.substr(0, file.find_first_of(CrLf));
    if (TUserListLine line(text); !line.Name().empty()) lines.push_back(std::move(line));
    // The last line may lack a line end, and remove_prefix must not go past the end.
    file.remove_prefix(std::min(text.size() + 1, file.size()));
  }
  return lines;
}

}  // namespace velmarion
