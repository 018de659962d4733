/*
 * Draws random values and writes them as text, for sessions, anchors and sign-up pictures.
 * MakeAnchor and IsAnchorOf both go through SignAnchor, so that the two sign the same text.
 */
#include "modules/core/unTokens.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "modules/core/text/unNumbers.h"
#include "platform/unCrypt.h"
#include "platform/unRandom.h"

namespace velmarion {

std::string MakeSessionToken() {
  const auto half = [] { return IntToHexText(Random(std::numeric_limits<int>::max())); };
  return half() + half();
}

namespace {

constexpr size_t AnchorHalf = 8;

// Signs the user's number in hexadecimal together with the drawn half: user 26 and "0000beef" give
// "1a 0000beef".
std::optional<std::string> SignAnchor(TSiteKey& key, int userId, std::string_view drawn) {
  return key.Sign("anchor", fmt::format("{:x} {}", userId, drawn), AnchorHalf);
}

}  // namespace

std::string MakeAnchor(int userId, TSiteKey& key) {
  uint32_t value = 0;
  std::memcpy(&value, RandomBytes(sizeof value).data(), sizeof value);
  // Padded to 8 digits, the place where IsAnchorOf splits.
  const std::string drawn = fmt::format("{:08x}", value);
  const std::optional<std::string> signature = SignAnchor(key, userId, drawn);
  return signature ? drawn + *signature : MakeSessionToken();
}

bool IsAnchorOf(int userId, std::string_view anchor, TSiteKey& key) {
  // Comes first because the split below relies on 16 characters; shorter session tokens already
  // fail here.
  if (anchor.size() != 2 * AnchorHalf) return false;
  const std::optional<std::string> signature = SignAnchor(key, userId, anchor.substr(0, AnchorHalf));
  return signature && SameSecret(*signature, anchor.substr(AnchorHalf));
}

std::string MakeNumberCode() {
  constexpr std::string_view Drawable = "23456789";
  const auto digit = [&] { return Drawable[Random(std::ssize(Drawable))]; };
  return {digit(), digit(), digit(), digit()};
}

}  // namespace velmarion
