/*
 * Sends messages over a stream socket as frames, each a byte count followed by that many bytes, so
 * that the receiver knows where one ends.
 */
#include "platform/confinement/unChannel.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace velmarion {

namespace {

// Room for the longest names of as many files as a run may hold.
constexpr size_t MaxFrameSize = 4 << 20;

}  // namespace

bool TChannel::Await(std::chrono::milliseconds timeout) const {
  pollfd entry{.fd = Number(), .events = POLLIN};
  // A negative timeout would make poll wait forever, so it becomes 0, a mere look.
  const int wait = static_cast<int>(std::clamp<int64_t>(timeout.count(), 0, INT_MAX));
  return TEMP_FAILURE_RETRY(poll(&entry, 1, wait)) > 0;
}

// Only the sending side closes: the peer reads end of stream, and its last frames can still be
// received.
void TChannel::HangUp() const { shutdown(Number(), SHUT_WR); }

bool TChannel::SendFrame(std::string_view bytes) const {
  TMessageWriter frame;
  frame.Write(bytes.size());
  frame.Bytes += bytes;
  for (std::string_view rest = frame.Bytes; !rest.empty();) {
    // May take only part of the bytes, hence the loop. Without MSG_NOSIGNAL, a peer that has gone
    // would raise SIGPIPE here.
    const ssize_t count = TEMP_FAILURE_RETRY(send(Number(), rest.data(), rest.size(), MSG_NOSIGNAL));
    if (count < 0) return false;
    rest.remove_prefix(count);
  }
  return true;
}

std::optional<std::string> TChannel::ReceiveFrame() const {
  size_t size = 0;
  const std::optional<std::string> header = ReceiveBytes(sizeof size);
  // The size is the peer's word, so it is bounded before that many bytes are asked for.
  if (!header || !TMessageReader{*header}.Read(size) || size > MaxFrameSize) return std::nullopt;
  return ReceiveBytes(size);
}

std::optional<std::string> TChannel::ReceiveBytes(size_t size) const {
  std::string bytes;
  if (!Socket.ReadAll(bytes, size) || bytes.size() != size) return std::nullopt;
  return bytes;
}

}  // namespace velmarion
