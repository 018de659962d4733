// What is the same however an account comes to be: by signing up, by the administrator's form or from a list.
#pragma once

#include <mutex>
#include <string>

#include "modules/web/producers/unProducer.h"

namespace velmarion {

constexpr TText UsersTitle = {"Участники", "Users"};

// Held from reading an account, or finding its name free, until it is stored. A row is written whole, so otherwise a
// user's own change could undo a ban, and a form sent twice would make two users of one name. Sign-in, which writes
// only a digest, holds it for that write alone. Hash before taking it.
[[nodiscard]] std::unique_lock<std::mutex> LockAccounts();

// A participant who may not change the name, and has none yet.
void PrepareAccount(TUser& user, TDateTime now);
// `name` is in its stored form.
void SetUserName(TUser& user, std::string name);

// The list of users as it first opens.
inline std::string UsersUrl(TLanguage language) { return UserListUrl(TListContext::UsersByAccepts, 1, language); }
std::string UserListLink(const TLocalMarkup& markup, TListContext order = TListContext::UsersByAccepts);

}  // namespace velmarion
