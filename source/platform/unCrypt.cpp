/*
 * Makes and checks salted yescrypt hashes through the crypt library, and computes HMAC-SHA-256
 * through OpenSSL. A stored hash carries its own salt and cost, so checking one means hashing the
 * secret again under it and comparing the two texts. Failing to make a hash or an HMAC throws,
 * while a check that cannot be computed counts as no match.
 */
#include "platform/unCrypt.h"

#include <crypt.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace velmarion {
namespace {

constexpr const char* YescryptPrefix = "$y$";

// `setting` is a salt, or a whole hash that begins with one.
std::optional<std::string> Hash(const std::string& secret, const char* setting) {
  // On the heap because crypt_data is large, and zeroed by make_unique, as the library wants it
  // before first use.
  const auto scratch = std::make_unique<crypt_data>();
  const char* hash = crypt_rn(secret.c_str(), setting, scratch.get(), sizeof *scratch);
  return hash == nullptr ? std::nullopt : std::optional<std::string>(hash);
}

}  // namespace

std::string MakeSaltedHash(const std::string& secret) {
  constexpr unsigned long DefaultCost = 0;
  std::array<char, CRYPT_GENSALT_OUTPUT_SIZE> buffer{};
  // With no random bytes passed in, the library draws them from the system.
  const char* salt = crypt_gensalt_rn(YescryptPrefix, DefaultCost, nullptr, 0, buffer.data(), buffer.size());
  const auto hash = salt == nullptr ? std::nullopt : Hash(secret, salt);
  if (!hash) throw std::system_error(errno, std::generic_category(), "yescrypt");
  return *hash;
}

bool MatchesSaltedHash(const std::string& secret, const std::string& hash) {
  if (!hash.starts_with(YescryptPrefix)) return false;
  const auto computed = Hash(secret, hash.c_str());
  return computed && SameSecret(*computed, hash);
}

std::string MakeHmac(std::string_view key, std::string_view message) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  const auto* made = HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
                          reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &size);
  if (made == nullptr) throw std::runtime_error("HMAC-SHA-256 failed");
  // The 32 raw bytes, not hexadecimal digits; they may include zeros.
  return {reinterpret_cast<const char*>(digest.data()), size};
}

bool SameSecret(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) return false;
  // Volatile, or the compiler may stop at the first difference.
  volatile int difference = 0;
  // Gathers the differing bits over the full length, so the work does not depend on where the
  // texts differ.
  for (size_t i = 0; i < left.size(); ++i) difference = difference | (left[i] ^ right[i]);
  return difference == 0;
}

}  // namespace velmarion
