// A browser in which a user has signed in keeps a cookie that says so, signed with the site's key; nobody can make one
// for an account without signing in to it. Its tries at that account's password come out of a budget of the browser's
// own, so that the others who share its address (a classroom behind one router, everybody behind a proxy) cannot keep
// the user out by guessing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmarion {

// One cookie for each account that the browser has signed in to, so that several people may share a computer.
std::string BrowserCookieName(int userId);
// A new value for the user's cookie; nothing without the site's key.
std::optional<std::string> MakeBrowserCookie(int userId);
// The browser's name in the cookie, when the site gave that value for this user.
std::optional<std::string> BrowserNameIn(int userId, std::string_view cookie);

}  // namespace velmarion
