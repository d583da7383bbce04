/*
 * Decides whether a plain-http request that carries a credential may leave. libcurl calls
 * PeerWatch::before_request once the connection stands. The watch finds the connection's socket
 * among those the SocketGuard holds by matching both of its addresses, turns the two addresses
 * into table text, and looks up the reversed pair first in /proc/net/tcp and then in
 * /proc/net/tcp6 to learn the peer's user id. Only an id that is_trusted_owner accepts lets the
 * request go. Every other outcome sets the watch's refused flag and aborts the request: no socket
 * found, a table unreadable, too long or garbled, or an exception.
 */
#include "qt/host/peer_check.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "qt/host/bounded_file.hpp"
#include "qt/host/tcp_socket_table.hpp"
#include "qt/host/unknown_owner.hpp"

namespace tarven::host::detail {
namespace {

// About 100,000 sockets; a table this long is read no further and its
// sockets count as unknown, so nothing is sent.
constexpr std::uint64_t max_table_bytes = 16 * 1024 * 1024;

// Only the ASCII letters A to Z are folded, without a locale, and the lengths must match first:
// "authorization" equals "Authorization", but "Authorization " does not.
bool equals_ignoring_case(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// An empty endpoint text means the address cannot stand in this table, so the file is not read at
// all. Any read result other than BoundedRead::read gives no owner.
std::optional<std::uint32_t> owner_in(const char* table_path, const std::string& local, const std::string& remote) {
    if (local.empty() || remote.empty()) return std::nullopt;
    std::string table;
    const BoundedRead read = read_regular_file(AT_FDCWD, table_path, max_table_bytes,
                                               [&table](const char* data, std::size_t size) { table.append(data, size); });
    if (read != BoundedRead::read) return std::nullopt;
    return socket_owner_in_table(table, local, remote);
}

// Whether `address` is the address written as `ip` with the port `port`.
bool is_endpoint(const sockaddr_storage& address, const char* ip, int port) {
    // A NULL text matches nothing. So does text that inet_pton cannot parse as an address of the
    // socket's family.
    if (ip == nullptr) return false;
    if (address.ss_family == AF_INET) {
        sockaddr_in ipv4{};
        std::memcpy(&ipv4, &address, sizeof ipv4);
        in_addr parsed{};
        // The parsed address and sin_addr are both in network byte order and compare directly;
        // only the port is turned to host order to meet `port`.
        return ::inet_pton(AF_INET, ip, &parsed) == 1 && parsed.s_addr == ipv4.sin_addr.s_addr &&
               ntohs(ipv4.sin_port) == port;
    }
    if (address.ss_family == AF_INET6) {
        sockaddr_in6 ipv6{};
        std::memcpy(&ipv6, &address, sizeof ipv6);
        in6_addr parsed{};
        return ::inet_pton(AF_INET6, ip, &parsed) == 1 &&
               std::memcmp(&parsed, &ipv6.sin6_addr, sizeof parsed) == 0 && ntohs(ipv6.sin6_port) == port;
    }
    return false;
}

}  // namespace

bool carries_credential(const tarven_step& request) noexcept {
    for (std::uint64_t i = 0; i < request.header_count; ++i) {
        const tarven_view& name = request.headers[i].name;
        if (name.data != nullptr &&
            equals_ignoring_case(std::string_view(name.data, static_cast<std::size_t>(name.length)), "Authorization"))
            return true;
    }
    return false;
}

// An owner that is_unknown_owner marks is refused before any id is compared, whatever its value.
bool is_trusted_owner(uid_t owner, const TrustedPeers& trusted) noexcept {
    if (is_unknown_owner(owner)) return false;
    return owner == ::geteuid() || owner == 0 || (trusted.also_trusted && owner == *trusted.also_trusted);
}

std::optional<uid_t> peer_socket_owner(int fd) {
    sockaddr_storage mine{};
    sockaddr_storage theirs{};
    socklen_t mine_length = sizeof mine;
    socklen_t theirs_length = sizeof theirs;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&mine), &mine_length) != 0 ||
        ::getpeername(fd, reinterpret_cast<sockaddr*>(&theirs), &theirs_length) != 0)
        return std::nullopt;
    // The peer's socket has this one's remote address as its local one and
    // this one's local address as its remote one. A connection stands in one
    // table only: the IPv6 one when a dual-stack socket holds it.
    const TableEndpoint local = table_endpoint(mine);
    const TableEndpoint remote = table_endpoint(theirs);
    // The arguments are crossed on purpose: the peer's local endpoint is this socket's remote one.
    // For a plain IPv6 endpoint in_tcp is empty, so the IPv4 table is skipped without being read.
    if (const auto owner = owner_in(tcp_table_path, remote.in_tcp, local.in_tcp)) return *owner;
    if (const auto owner = owner_in(tcp6_table_path, remote.in_tcp6, local.in_tcp6)) return *owner;
    return std::nullopt;
}

void PeerWatch::attach(CURL* curl) {
    // libcurl passes `this` back as before_request's first argument, so the watch must stay alive
    // as long as the handle can send.
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, &PeerWatch::before_request);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, this);
}

int PeerWatch::connection_socket(const char* peer_ip, int peer_port, const char* local_ip, int local_port) const {
    // Several sockets of the exchange may be open at once, so a socket is taken only when both its
    // peer and its local address match what libcurl reported.
    for (const curl_socket_t fd : sockets_.sockets()) {
        sockaddr_storage peer{};
        sockaddr_storage local{};
        socklen_t peer_length = sizeof peer;
        socklen_t local_length = sizeof local;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peer_length) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &local_length) == 0 &&
            is_endpoint(peer, peer_ip, peer_port) && is_endpoint(local, local_ip, local_port))
            return fd;
    }
    return -1;
}

int PeerWatch::before_request(void* watch, char* peer_ip, char* local_ip, int peer_port, int local_port) {
    auto& self = *static_cast<PeerWatch*>(watch);
    try {
        const int fd = self.connection_socket(peer_ip, peer_port, local_ip, local_port);
        // A fd of -1 means no open socket matched, and the owner then stays unknown.
        const std::optional<uid_t> owner = fd < 0 ? std::nullopt : peer_socket_owner(fd);
        if (owner && is_trusted_owner(*owner, self.trusted_)) return CURL_PREREQFUNC_OK;
    } catch (...) {
        // Out of memory while reading the tables: the owner stays unknown.
    }
    // Reached on every path that did not return OK, including an exception caught above.
    self.refused_ = true;
    return CURL_PREREQFUNC_ABORT;
}

}  // namespace tarven::host::detail
