// The sandbox's own failures, as opposed to those of the program in it.
#pragma once

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmarion {

// Its text is one line for the administrator.
class TSetupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Passes on the result of a system call, or throws "cannot <action> <subject>: <errno>" for a negative one.
template <typename T>
T Checked(T result, std::string_view action, std::string_view subject = {}) {
  if (result >= 0) return result;
  const std::string reason = std::strerror(errno);
  throw TSetupError("cannot " + std::string(action) + (subject.empty() ? "" : " ") + std::string(subject) + ": " +
                    reason);
}

// Adds what to change to the failure of a step.
auto Advised(std::string_view advice, auto step) {
  try {
    return step();
  } catch (const TSetupError& error) {
    throw TSetupError(error.what() + std::string("; ") + std::string(advice));
  }
}

}  // namespace velmarion
