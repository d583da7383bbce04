/*
 * Recognises the refused IPv4 address in each form a connection can carry it. The socket-address
 * overload checks the family and length and hands the address on. The IPv6 overload takes the last
 * four bytes of a mapped or NAT64 address. The IPv4 overload compares with the address parsed once
 * from its text.
 */
#include "qt/host/refused_address.hpp"

#include <arpa/inet.h>

#include <cstring>

namespace tarven::host::detail {
namespace {

// The well-known NAT64 prefix, 64:ff9b::/96.
constexpr unsigned char nat64_prefix[12] = {0x00, 0x64, 0xff, 0x9b, 0, 0, 0, 0, 0, 0, 0, 0};

// The refused address in network byte order, read once from its text.
const in_addr& refused_ipv4() noexcept {
    // A function-local static is initialised once, on first use. A string_view has no terminating
    // NUL, so the text is copied into a zeroed buffer first; the static_assert keeps room for that
    // NUL.
    static const in_addr address = [] {
        char text[INET_ADDRSTRLEN] = {};
        static_assert(refused_server_address.size() < sizeof text);
        std::memcpy(text, refused_server_address.data(), refused_server_address.size());
        in_addr parsed{};
        ::inet_pton(AF_INET, text, &parsed);
        return parsed;
    }();
    return address;
}

}  // namespace

bool is_refused_address(const in_addr& address) noexcept {
    return address.s_addr == refused_ipv4().s_addr;
}

bool is_refused_address(const in6_addr& address) noexcept {
    const bool embeds_ipv4 = IN6_IS_ADDR_V4MAPPED(&address) ||
                             std::memcmp(address.s6_addr, nat64_prefix, sizeof nat64_prefix) == 0;
    if (!embeds_ipv4) return false;
    in_addr embedded{};
    // In both the mapped form and the NAT64 form, bytes 12 to 15 hold the IPv4 address in network
    // order.
    std::memcpy(&embedded, &address.s6_addr[12], sizeof embedded);
    return is_refused_address(embedded);
}

bool is_refused_address(const sockaddr* address, socklen_t length) noexcept {
    if (address == nullptr) return false;
    // The length check keeps memcpy from reading past a buffer too short for its family.
    if (address->sa_family == AF_INET && length >= static_cast<socklen_t>(sizeof(sockaddr_in))) {
        sockaddr_in ipv4{};
        std::memcpy(&ipv4, address, sizeof ipv4);
        return is_refused_address(ipv4.sin_addr);
    }
    if (address->sa_family == AF_INET6 && length >= static_cast<socklen_t>(sizeof(sockaddr_in6))) {
        sockaddr_in6 ipv6{};
        std::memcpy(&ipv6, address, sizeof ipv6);
        return is_refused_address(ipv6.sin6_addr);
    }
    return false;
}

}  // namespace tarven::host::detail
