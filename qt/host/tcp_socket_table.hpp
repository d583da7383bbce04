// The kernel's text tables of TCP sockets, /proc/net/tcp and /proc/net/tcp6:
// one line per socket of this network namespace, whoever owns it, with its
// local and remote address, its state and the user id that created it.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarven::host::detail {

inline constexpr const char* tcp_table_path = "/proc/net/tcp";
inline constexpr const char* tcp6_table_path = "/proc/net/tcp6";

// An endpoint as each table writes it: the address as the kernel prints its
// 32-bit words (upper-case hexadecimal, in this machine's byte order), a
// colon, the port as four hexadecimal digits. An IPv4 endpoint also stands in
// the IPv6 table (as ::ffff:a.b.c.d) when a dual-stack socket holds it; an
// IPv6 endpoint that is not such a mapped address stands only there. Empty
// text: the endpoint cannot stand in that table.
struct TableEndpoint {
    std::string in_tcp;
    std::string in_tcp6;
};

// The endpoint of an AF_INET or AF_INET6 address; both texts empty for any
// other family.
TableEndpoint table_endpoint(const sockaddr_storage& address);

// The user id of the socket of `table` (a table's whole text) whose local
// address is `local` and whose remote address is `remote`. Lines in the
// TIME_WAIT state are passed over: they stand for no live socket and show the
// user id 0. No value when no line matches or the matching line is garbled.
std::optional<std::uint32_t> socket_owner_in_table(std::string_view table, std::string_view local,
                                                   std::string_view remote);

}  // namespace tarven::host::detail
