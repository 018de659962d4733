// What is derived from the names of problems and users. Any thread may call these.
#pragma once

#include <string>
#include <string_view>

namespace velmarion {

// Small Latin letters, digits and "_", fit for a file name in a URL.
std::string MakeNameSlug(std::string_view name);
// Equal for names that look alike, so that nobody can pose as another user.
std::string MakeNameHsh(std::string_view name);
// The key that orders the user list.
std::string MakeNameUnq(std::string_view name);

}  // namespace velmarion
