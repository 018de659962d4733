#pragma once

namespace velmarion {

// A uniform number from 0 to `bound` - 1 out of the kernel's random source. Any thread may call it.
int Random(int bound);

}  // namespace velmarion
