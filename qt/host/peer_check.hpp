// A request that carries a credential (an "Authorization" header) in plain
// http to this computer goes only to a program of a trusted user. Any user
// may listen on a free port of this computer; once the connection stands,
// the socket at its other end is looked up in the kernel's socket tables, and
// unless it belongs to this process's user, to root or to the one user the
// caller trusts as well, nothing is sent.
#pragma once

#include <sys/types.h>

#include <curl/curl.h>

#include <optional>
#include <string_view>
#include <vector>

#include <tarven/tarven.h>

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

// The peer check of one exchange. libcurl opens and closes its sockets through
// the watch, so the watch knows them, and asks it before it sends the
// request; the watch then finds the connection's socket among them and lets
// the request go only to a trusted owner. Outlives the libcurl handle.
class PeerWatch {
public:
    explicit PeerWatch(const TrustedPeers& trusted) : trusted_(trusted) {}
    PeerWatch(const PeerWatch&) = delete;
    PeerWatch& operator=(const PeerWatch&) = delete;

    void attach(CURL* curl);
    // The request was held back.
    bool refused() const noexcept { return refused_; }

private:
    static curl_socket_t open_socket(void* watch, curlsocktype purpose, curl_sockaddr* address);
    static int close_socket(void* watch, curl_socket_t socket);
    static int before_request(void* watch, char* peer_ip, char* local_ip, int peer_port, int local_port);

    // The open socket whose addresses are these; -1 when none is.
    int connection_socket(const char* peer_ip, int peer_port, const char* local_ip, int local_port) const;

    const TrustedPeers& trusted_;
    std::vector<curl_socket_t> sockets_;
    bool refused_ = false;
};

}  // namespace tarven::host::detail
