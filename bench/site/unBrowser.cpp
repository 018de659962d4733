/*
 * Speaks HTTP to the site over one socket that is kept between requests. Get and Submit build the
 * request text and judge the answer, while Exchange sends it, connecting first if there is no
 * socket and once more if the old connection proves closed. An answer is collected in Buffer until
 * the length promised by its headers is reached. The returned view points into that buffer, and
 * the next exchange overwrites it.
 */
#include "site/unBrowser.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <stdexcept>

#include "site/unBareCompiler.h"

namespace velmarion {
namespace {

constexpr size_t RoomForHeaders = 16384;
// This limits each wait in recv, not the whole answer.
constexpr timeval Patience{.tv_sec = 30};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The head is left open: the caller adds the empty line, after further headers if it has them.
std::string RequestHead(std::string_view method, const TVisit& visit, std::string_view more) {
  return fmt::format("{} {} HTTP/1.1\r\nHost: localhost\r\nCookie: {}\r\n{}", method, visit.Url, visit.Cookies, more);
}

// Nothing until the headers are complete.
std::optional<size_t> SizeOfAnswer(std::string_view beginning) {
  constexpr std::string_view HeadersEnd = "\r\n\r\n";
  constexpr std::string_view LengthName = "Content-Length: ";
  const size_t end = beginning.find(HeadersEnd);
  if (end == std::string_view::npos) return std::nullopt;
  const size_t name = beginning.substr(0, end).find(LengthName);
  if (name == std::string_view::npos) throw std::runtime_error("An answer has no length");
  size_t length = 0;
  std::from_chars(&beginning[name + LengthName.size()], &beginning[end], length);
  // For "HTTP/1.1 200 OK", "Content-Length: 5" and an empty line, the headers end at 34, so the
  // whole answer takes 34 + 4 + 5 = 43 bytes.
  return end + HeadersEnd.size() + length;
}

[[noreturn]] void ThrowUnexpected(const TVisit& visit, std::string_view answer) {
  constexpr size_t Shown = 500;
  throw std::runtime_error(fmt::format("{} was answered with {}", visit.Url, answer.substr(0, Shown)));
}

}  // namespace

std::string_view TBrowser::Get(const TVisit& visit) {
  const std::string_view answer = Exchange(RequestHead("GET", visit, Forwarded) + "\r\n");
  if (!answer.starts_with("HTTP/1.1 200") || answer.ends_with("<nochange />")) ThrowUnexpected(visit, answer);
  return answer;
}

void TBrowser::Submit(const TParticipant& participant, std::string_view source) {
  const auto field = [](std::string_view name, std::string_view value) {
    return fmt::format("--boundary\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", name, value);
  };
  const std::string body = field("take", "text") + field("asolversrctext", source) +
                           field("acompiler", fmt::format("{:x}", CppCompiler().GetID())) + "--boundary--\r\n";
  const TVisit visit = participant.SubmissionForm();
  const std::string_view answer =
      Exchange(fmt::format("{}Content-Type: multipart/form-data; boundary=boundary\r\nContent-Length: {}\r\n\r\n{}",
                           RequestHead("POST", visit, Forwarded), body.size(), body));
  // Success is a redirect to a problem page; any other answer, even one with status 200, counts as
  // a failure.
  if (!Contains(answer, "Location: /en/problem-")) ThrowUnexpected(visit, answer);
}

// Apache closes a connection that has been idle or much used; browsers then repeat the request on a new one.
std::string_view TBrowser::Exchange(const std::string& request) {
  auto answer = Socket ? TryExchange(request) : std::nullopt;
  if (!answer) {
    Connect();
    answer = TryExchange(request);
  }
  if (!answer) throw std::runtime_error("A new connection was closed without an answer");
  return *answer;
}

void TBrowser::Connect() {
  Socket = TDescriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  // The port stays zero, so the system picks one; only the source address is fixed.
  sockaddr_in source{.sin_family = AF_INET};
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(Port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (inet_pton(AF_INET, Source.c_str(), &source.sin_addr) != 1 ||
      setsockopt(Socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience) != 0 ||
      bind(Socket.Get(), reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
      connect(Socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("Can't connect to the site");
  }
}

// Nothing when the connection turns out to be closed.
std::optional<std::string_view> TBrowser::TryExchange(const std::string& request) {
  // MSG_NOSIGNAL turns a write to a closed connection into an error here instead of a SIGPIPE that
  // would end the process.
  if (send(Socket.Get(), request.data(), request.size(), MSG_NOSIGNAL) != std::ssize(request)) return std::nullopt;
  size_t received = 0;
  std::optional<size_t> size;
  while (!size || received < *size) {
    // The buffer only grows. Headers that fill all 16384 bytes without ending leave no room, so
    // recv returns 0 and the answer counts as broken off.
    Buffer.resize(std::max(Buffer.size(), size.value_or(RoomForHeaders)));
    const ssize_t count = recv(Socket.Get(), &Buffer[received], Buffer.size() - received, 0);
    // Only a close before the first byte allows another try. A timeout, or a close in the middle
    // of an answer, throws below.
    if (received == 0 && (count == 0 || (count < 0 && errno == ECONNRESET))) return std::nullopt;
    if (count <= 0) {
      // Without this, the rest of the late answer could be read as the answer to the next request.
      Socket = {};
      throw std::runtime_error("An answer was broken off or did not come");
    }
    received += count;
    if (!size) size = SizeOfAnswer({Buffer.data(), received});
  }
  return std::string_view(Buffer.data(), received);
}

bool AwaitsVerdict(std::string_view table) { return Contains(table, "loadDocument(u, oid)"); }

}  // namespace velmarion
