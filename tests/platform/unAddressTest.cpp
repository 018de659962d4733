/*
 * Checks which addresses count as one machine: an IPv4 address, even in its IPv6-mapped form,
 * stands for itself, any other IPv6 address for its /64 network, and other text comes back
 * unchanged.
 */
#include <gtest/gtest.h>

#include "platform/unAddress.h"

namespace velmarion {
namespace {

TEST(Addresses, StandForTheMachineThatMayChooseThem) {
  const struct {
    std::string_view address;
    std::string_view machine;
  } cases[] = {{"127.0.0.2", "127.0.0.2"},
               {"::ffff:10.1.2.3", "10.1.2.3"},
               {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
               {"2001:DB8:1:2::1", "2001:db8:1:2::/64"},
               {"::1", "::/64"},
               {"", ""},
               {"no address", "no address"}};
  for (const auto& [address, machine] : cases) EXPECT_EQ(MachineOf(address), machine) << address;
}

}  // namespace
}  // namespace velmarion
