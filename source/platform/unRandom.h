#pragma once

#include <cstddef>
#include <string>

namespace velmarion {

// A uniform number from 0 to `bound` - 1 out of the kernel's random source. Any thread may call it.
int Random(int bound);
// `count` bytes, at most 256, out of the same source.
std::string RandomBytes(size_t count);

}  // namespace velmarion
