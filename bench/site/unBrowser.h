#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/unDescriptor.h"
#include "site/unContestDatabase.h"

namespace velmarion {

// Just enough of HTTP to cost far less than the site that it loads: one connection, kept alive. It belongs to one
// thread. A request that fails, or is answered with anything but what it asked for, throws std::runtime_error.
class TBrowser {
 public:
  // From the given loopback address, as another machine would.
  explicit TBrowser(int port, std::string source = "127.0.0.1") : Port(port), Source(std::move(source)) {}

  // Straight to Apache's own port behind the front, from the front's address, naming the client as the front does.
  static TBrowser Straight(int modulePort, const std::string& client) {
    TBrowser browser(modulePort);
    browser.Forwarded = fmt::format("X-Forwarded-For: {}\r\n", client);
    return browser;
  }

  // The answer with its headers, until the next request.
  std::string_view Get(const TVisit& visit);
  void Submit(const TParticipant& participant, std::string_view source);

 private:
  std::string_view Exchange(const std::string& request);
  void Connect();
  std::optional<std::string_view> TryExchange(const std::string& request);

  const int Port;
  const std::string Source;
  std::string Forwarded;
  TDescriptor Socket;
  std::string Buffer;
};

// Whether a table of submissions tells the browser to ask for it again.
bool AwaitsVerdict(std::string_view table);

}  // namespace velmarion
