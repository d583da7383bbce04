// Which addresses the host's HTTP exchange may contact: https anywhere, plain
// http only to this computer (127.0.0.1, localhost or [::1], any port, no
// user information), and never one retired server address, however spelt.
#pragma once

#include <optional>
#include <string_view>

#include "qt/host/refused_address.hpp"

namespace tarven::host::detail {

// The text before the first "://", when there is one and it is not empty.
std::optional<std::string_view> split_url_scheme(std::string_view url) noexcept;

// The host part of the authority: up to and including "]" for a bracketed
// address, else up to the port. Empty when the authority holds user
// information ("@") or an opening bracket is never closed.
std::string_view url_host_view(std::string_view url) noexcept;

// Plain http (exactly "http") to 127.0.0.1, localhost or [::1], letters
// compared without regard to case.
bool is_loopback_http_url(std::string_view url) noexcept;

// The scheme and loopback rules above; the refused server address is
// compared after libcurl's own reading of the host (any IPv4 number form,
// a trailing dot, an IPv4-mapped or NAT64 IPv6 address, user information),
// so that no other spelling reaches it. A name that leads there is refused
// when the connection is opened (socket_guard.hpp).
bool is_url_allowed(std::string_view url) noexcept;

}  // namespace tarven::host::detail
