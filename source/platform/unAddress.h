// Which machine a client's address stands for, as far as limits are concerned.
#pragma once

#include <string>
#include <string_view>

namespace velmarion {

// An IPv4 address as it is, also when written as IPv6 ("::ffff:1.2.3.4"). Of an IPv6 address only its network, the
// first 64 bits ("2001:db8:0:1::/64"): one machine is given a whole such network and may take any address in it. Text
// that is no address comes back as it is.
std::string MachineOf(std::string_view address);

}  // namespace velmarion
