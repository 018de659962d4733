// One end of the socket between the server and the sandbox helper. Both are built from the same sources, so a message
// is simply its fields' bytes in order. One thread sends and receives; any thread may hang up.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/unDescriptor.h"

namespace velmarion {

// A message that is not plain bytes lists its members in a static `Fields(self)`.
class TMessageWriter {
 public:
  std::string Bytes;

  template <typename T>
  void Write(const T& value) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      Bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else {
      std::apply([&](const auto&... field) { (Write(field), ...); }, T::Fields(value));
    }
  }
  void Write(const std::string& text) {
    Write(text.size());
    Bytes += text;
  }
  template <typename T>
  void Write(const std::vector<T>& items) {
    Write(items.size());
    for (const T& item : items) Write(item);
  }
  template <typename First, typename Second>
  void Write(const std::variant<First, Second>& either) {
    Write(either.index());
    std::visit([&](const auto& value) { Write(value); }, either);
  }
};

// Each Read fails when the bytes run out.
class TMessageReader {
 public:
  std::string_view Bytes;

  template <typename T>
  bool Read(T& value) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      if (Bytes.size() < sizeof value) return false;
      std::memcpy(&value, Bytes.data(), sizeof value);
      Bytes.remove_prefix(sizeof value);
      return true;
    } else {
      return std::apply([&](auto&... field) { return (Read(field) && ...); }, T::Fields(value));
    }
  }
  bool Read(std::string& text) {
    size_t size = 0;
    if (!Read(size) || size > Bytes.size()) return false;
    text = Bytes.substr(0, size);
    Bytes.remove_prefix(size);
    return true;
  }
  template <typename T>
  bool Read(std::vector<T>& items) {
    size_t count = 0;
    if (!Read(count)) return false;
    while (items.size() < count) {
      if (!Read(items.emplace_back())) return false;
    }
    return true;
  }
  template <typename First, typename Second>
  bool Read(std::variant<First, Second>& either) {
    size_t index = 0;
    return Read(index) && (index == 0 ? Read(either.template emplace<0>()) : Read(either.template emplace<1>()));
  }
};

class TChannel {
 public:
  explicit TChannel(TDescriptor socket) : Socket(std::move(socket)) {}

  template <typename T>
  [[nodiscard]] bool Send(const T& message) const {
    TMessageWriter writer;
    writer.Write(message);
    return SendFrame(writer.Bytes);
  }

  // Nothing once either side has hung up.
  template <typename T>
  std::optional<T> Receive() const {
    const std::optional<std::string> frame = ReceiveFrame();
    T message;
    if (!frame || !TMessageReader{*frame}.Read(message)) return std::nullopt;
    return message;
  }

  // Whether a message or the hang-up came in time.
  bool Await(std::chrono::milliseconds timeout) const;
  // Tells the other side that nothing more will be sent; what it sends still arrives.
  void HangUp() const;

  int Number() const { return Socket.Get(); }

 private:
  bool SendFrame(std::string_view bytes) const;
  std::optional<std::string> ReceiveFrame() const;
  std::optional<std::string> ReceiveBytes(size_t size) const;

  TDescriptor Socket;
};

}  // namespace velmarion
