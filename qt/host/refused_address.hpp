// The one server address the host never contacts, and every form in which a
// connection can reach it: the IPv4 address itself, the same address mapped
// into IPv6 (::ffff:a.b.c.d, which a dual-stack socket carries as IPv4) and
// behind the well-known NAT64 prefix (64:ff9b::/96, which a NAT64 gateway
// translates back to the IPv4 address).
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <string_view>

namespace tarven::host::detail {

// The address of a retired update server that must never be contacted again,
// whatever the scheme or the name that leads there.
inline constexpr std::string_view refused_server_address = "203.0.113.177";

bool is_refused_address(const in_addr& address) noexcept;

// The IPv4-mapped and NAT64 forms of the refused address; any other IPv6
// address (the deprecated IPv4-compatible ::a.b.c.d among them, which no
// route turns into IPv4) is not refused.
bool is_refused_address(const in6_addr& address) noexcept;

// A socket address of `length` bytes as libcurl or the kernel hands it over;
// false for any family but IPv4 and IPv6 and for a length too short for its
// family.
bool is_refused_address(const sockaddr* address, socklen_t length) noexcept;

}  // namespace tarven::host::detail
