#include "qt/host/socket_guard.hpp"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "qt/host/refused_address.hpp"

namespace tarven::host::detail {

void SocketGuard::attach(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &SocketGuard::open_socket);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, &SocketGuard::close_socket);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, this);
}

curl_socket_t SocketGuard::open_socket(void* guard, curlsocktype, curl_sockaddr* address) {
    auto& self = *static_cast<SocketGuard*>(guard);
    // The address given here is the one libcurl then connects the socket to
    // (through a proxy: the proxy's), so refusing it here sends nothing at all.
    if (is_refused_address(&address->addr, address->addrlen)) {
        self.refused_address_ = true;
        return CURL_SOCKET_BAD;
    }
    const curl_socket_t fd = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (fd == CURL_SOCKET_BAD) return CURL_SOCKET_BAD;
    try {
        self.sockets_.push_back(fd);
    } catch (...) {
        ::close(fd);
        return CURL_SOCKET_BAD;
    }
    return fd;
}

int SocketGuard::close_socket(void* guard, curl_socket_t socket) {
    auto& self = *static_cast<SocketGuard*>(guard);
    std::erase(self.sockets_, socket);
    return ::close(socket);
}

}  // namespace tarven::host::detail
