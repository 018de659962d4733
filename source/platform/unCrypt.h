// Salted yescrypt hashes, by libcrypt. One costs about 25 ms and 16 MB. Any thread may call these.
#pragma once

#include <string>
#include <string_view>

namespace velmarion {

// A secret ends at its first zero byte. Throws std::system_error when the system cannot hash.
std::string MakeSaltedHash(const std::string& secret);
// False also when `hash` is none of ours.
bool MatchesSaltedHash(const std::string& secret, const std::string& hash);

// Takes the same time wherever two texts of one length differ.
bool SameSecret(std::string_view left, std::string_view right);

}  // namespace velmarion
