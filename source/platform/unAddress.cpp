/*
 * Parses the text as IPv6 and writes it back in one form, so that two spellings of one network
 * give equal strings.
 */
#include "platform/unAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>

namespace velmarion {

std::string MachineOf(std::string_view address) {
  std::string text(address);
  in6_addr parsed{};
  if (inet_pton(AF_INET6, text.c_str(), &parsed) != 1) return text;

  std::array<char, INET6_ADDRSTRLEN> written{};
  if (IN6_IS_ADDR_V4MAPPED(&parsed)) {
    // A mapped address holds its IPv4 part in the last four of the sixteen bytes.
    return inet_ntop(AF_INET, &parsed.s6_addr[12], written.data(), written.size()) ? written.data() : text;
  }
  std::fill(std::begin(parsed.s6_addr) + 8, std::end(parsed.s6_addr), 0);
  return inet_ntop(AF_INET6, &parsed, written.data(), written.size()) ? std::string(written.data()) + "/64" : text;
}

}  // namespace velmarion
