// A request that carries a credential (an "Authorization" header) in plain
// http to this computer goes only to a program of a trusted user. Any user
// may listen on a free port of this computer; once the connection stands,
// the socket at its other end is looked up in the kernel's socket tables, and
// unless it belongs to this process's user, to root or to the one user the
// caller trusts as well, nothing is sent. An owner that a sandbox hides
// (unknown_owner.hpp) is none of them.
#pragma once

#include <sys/types.h>

#include <curl/curl.h>

#include <optional>
#include <string_view>
#include <vector>

#include <tarven/tarven.h>

#include "qt/host/socket_guard.hpp"
#include "qt/host/trusted_peers.hpp"

namespace tarven::host::detail {

// The reason handed to the operation when the request was held back.
inline constexpr std::string_view untrusted_peer_reason =
    "the program at the other end belongs to another user, so nothing was sent";

// True when one of the step's header names is "Authorization", in any case.
bool carries_credential(const tarven_step& request) noexcept;

bool is_trusted_owner(uid_t owner, const TrustedPeers& trusted) noexcept;

// The user id of the socket at the other end of the connected TCP socket
// `fd`, as the kernel's socket tables give it. No value when the tables hold
// no such socket (it is on another computer, or gone) or cannot be read.
std::optional<uid_t> peer_socket_owner(int fd);

// The peer check of one exchange. libcurl asks the watch before it sends the
// request; the watch then finds the connection's socket among those the
// exchange's socket guard holds open and lets the request go only to a
// trusted owner. Outlives the libcurl handle.
class PeerWatch {
public:
    PeerWatch(const TrustedPeers& trusted, const SocketGuard& sockets) : trusted_(trusted), sockets_(sockets) {}
    PeerWatch(const PeerWatch&) = delete;
    PeerWatch& operator=(const PeerWatch&) = delete;

    void attach(CURL* curl);
    // The request was held back.
    bool refused() const noexcept { return refused_; }

private:
    static int before_request(void* watch, char* peer_ip, char* local_ip, int peer_port, int local_port);

    // The open socket whose addresses are these; -1 when none is.
    int connection_socket(const char* peer_ip, int peer_port, const char* local_ip, int local_port) const;

    const TrustedPeers& trusted_;
    const SocketGuard& sockets_;
    bool refused_ = false;
};

}  // namespace tarven::host::detail
