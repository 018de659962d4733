#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace velmarion {

// Owns one file descriptor; a negative number stands for none.
class TDescriptor {
 public:
  TDescriptor() = default;
  explicit TDescriptor(int number) : Number(number) {}
  TDescriptor(TDescriptor&& other) noexcept : Number(std::exchange(other.Number, -1)) {}
  TDescriptor& operator=(TDescriptor other) noexcept {
    std::swap(Number, other.Number);
    return *this;
  }
  ~TDescriptor();

  int Get() const { return Number; }
  explicit operator bool() const { return Number >= 0; }

  // Appends to `bytes` until the end of the file or until it holds `limit`. Both leave errno set when they fail.
  [[nodiscard]] bool ReadAll(std::string& bytes, size_t limit = std::string::npos) const;
  [[nodiscard]] bool WriteAll(std::string_view bytes) const;

 private:
  int Number = -1;
};

}  // namespace velmarion
