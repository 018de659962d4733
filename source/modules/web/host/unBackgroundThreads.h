// The judging thread and the keeper. Of all processes of an installation only the holder of threads.lock runs them;
// the others wait, and one of them takes over when the holder ends.
#pragma once

#include <stop_token>

namespace velmarion {

// The body of a thread of its own: returns when a stop is requested and both threads have ended. Needs the Engine.
void RunBackgroundThreads(const std::stop_token& stop) noexcept;

}  // namespace velmarion
