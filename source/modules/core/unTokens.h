// Secrets that nobody can guess, drawn from the kernel's random source. Any thread may call these.
#pragma once

#include <string>

namespace velmarion {

// 2 to 16 hexadecimal digits, for a user's session and anchor.
std::string MakeSessionToken();
// The four digits of a sign-up picture, each from 2 to 9.
std::string MakeNumberCode();

}  // namespace velmarion
