// The stored form of passwords. Hashing is slow on purpose: do not hold a lock around it. Any thread may call these.
#pragma once

#include <string>
#include <string_view>

namespace velmarion {

// Both take the password as it was typed, and trim, escape and cap it like any other field of a form.
std::string HashPassword(std::string_view typed);
bool CheckPassword(std::string_view typed, std::string_view stored);

// The eight-byte digest that older databases hold. It hides next to nothing, so it is accepted but never stored.
std::string MakePassCrypt(std::string_view password);
bool IsLegacyPassCrypt(std::string_view stored);

}  // namespace velmarion
