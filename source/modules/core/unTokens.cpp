#include "modules/core/unTokens.h"

#include <limits>

#include "modules/core/text/unNumbers.h"
#include "platform/unRandom.h"

namespace velmarion {

std::string MakeSessionToken() {
  const auto half = [] { return IntToHexText(Random(std::numeric_limits<int>::max())); };
  return half() + half();
}

std::string MakeNumberCode() {
  constexpr std::string_view Drawable = "23456789";
  const auto digit = [&] { return Drawable[Random(std::ssize(Drawable))]; };
  return {digit(), digit(), digit(), digit()};
}

}  // namespace velmarion
