#include "pages/community/users/unAccount.h"

#include "modules/core/text/unNames.h"
#include "pages/community/session/unSession.h"

namespace velmarion {

std::unique_lock<std::mutex> LockAccounts() {
  static std::mutex accounts;
  return std::unique_lock(accounts);
}

void PrepareAccount(TUser& user, TDateTime now) {
  user.FMODERATED = 1;
  user.FREGISTERED = now;
  RenewTokens(user);
}

void SetUserName(TUser& user, std::string name) {
  user.FNAMEHSH = MakeNameHsh(name);
  user.FNAMEUNQ = MakeNameUnq(name);
  user.FNAME = std::move(name);
}

std::string UserListLink(const TLocalMarkup& markup, TListContext order) {
  return Link(UserListUrl(order, 1, markup.Language), markup.Text(UsersTitle));
}

}  // namespace velmarion
