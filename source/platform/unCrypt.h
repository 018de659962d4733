// Salted yescrypt hashes, by libcrypt, which cost about 25 ms and 16 MB each, and signatures, by OpenSSL's libcrypto.
// Any thread may call these.
#pragma once

#include <string>
#include <string_view>

namespace velmarion {

// A secret ends at its first zero byte. Throws std::system_error when the system cannot hash.
std::string MakeSaltedHash(const std::string& secret);
// False also when `hash` is none of ours.
bool MatchesSaltedHash(const std::string& secret, const std::string& hash);

// HMAC-SHA-256: 32 bytes that only a holder of `key` can make for `message`.
std::string MakeHmac(std::string_view key, std::string_view message);

// Takes the same time wherever two texts of one length differ.
bool SameSecret(std::string_view left, std::string_view right);

}  // namespace velmarion
