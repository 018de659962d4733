/*
 * Draws from the kernel with getentropy and keeps no state between calls, so there is nothing to
 * seed or lock.
 */
#include "platform/unRandom.h"

#include <unistd.h>

#include <cstdint>
#include <limits>
#include <random>
#include <system_error>

namespace velmarion {
namespace {

struct TKernelSource {
  using result_type = uint32_t;
  // The standard distributions need these bounds to spread their results evenly.
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

  result_type operator()() const {
    result_type value = 0;
    if (getentropy(&value, sizeof value) != 0) throw std::system_error(errno, std::generic_category(), "getentropy");
    return value;
  }
};

}  // namespace

int Random(int bound) {
  TKernelSource source;
  // A bound of 1 or less gives 0 without a draw, since the distribution requires a range that is
  // not empty.
  return bound > 1 ? std::uniform_int_distribution(0, bound - 1)(source) : 0;
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  if (getentropy(bytes.data(), count) != 0) throw std::system_error(errno, std::generic_category(), "getentropy");
  return bytes;
}

}  // namespace velmarion
