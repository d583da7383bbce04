// libcurl opens and closes every socket of an exchange through the exchange's
// guard. The guard opens none towards the refused server (refused_address.hpp),
// whichever name led there: a hosts-file entry or a DNS answer passes the URL
// policy, but not the address the connection would be made to. It also knows
// which sockets stand open, for the peer check (peer_check.hpp).
#pragma once

#include <curl/curl.h>

#include <vector>

namespace tarven::host::detail {

class SocketGuard {
public:
    SocketGuard() = default;
    SocketGuard(const SocketGuard&) = delete;
    SocketGuard& operator=(const SocketGuard&) = delete;

    // Opens and closes `curl`'s sockets through this guard, which must
    // outlive the handle (libcurl closes the last socket at its cleanup).
    void attach(CURL* curl);

    // A connection to the refused server was about to be made and no socket
    // was opened for it. libcurl goes on to the name's other addresses, if any.
    bool refused_address() const noexcept { return refused_address_; }

    // The sockets open now, in the order they were opened.
    const std::vector<curl_socket_t>& sockets() const noexcept { return sockets_; }

private:
    static curl_socket_t open_socket(void* guard, curlsocktype purpose, curl_sockaddr* address);
    static int close_socket(void* guard, curl_socket_t socket);

    std::vector<curl_socket_t> sockets_;
    bool refused_address_ = false;
};

}  // namespace tarven::host::detail
