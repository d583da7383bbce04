#include "qt/host/url_policy.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace tarven::host::detail {
namespace {

bool equals_ignoring_case(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

struct UrlFree {
    void operator()(CURLU* url) const noexcept { curl_url_cleanup(url); }
};
struct CurlTextFree {
    void operator()(char* text) const noexcept { curl_free(text); }
};

// The host as libcurl reads it for the connection: IPv4 numbers in any of
// their forms (0313.0.113.177, 3405803953) as dotted decimal, escapes
// decoded, user information dropped. Nothing when libcurl cannot read the
// URL, which it will then not connect to either.
std::optional<std::string> connection_host(std::string_view url) {
    const std::unique_ptr<CURLU, UrlFree> handle(curl_url());
    if (!handle) return std::nullopt;
    const std::string text(url);
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME) !=
        CURLUE_OK)
        return std::nullopt;
    char* host = nullptr;
    if (curl_url_get(handle.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK || host == nullptr) return std::nullopt;
    const std::unique_ptr<char, CurlTextFree> owned(host);
    return std::string(host);
}

// Whether `host`, as libcurl reads it, is the refused address in one of the
// forms a connection reaches it by: a dotted address (trailing dots, as in
// a fully qualified name, dropped) or a bracketed IPv6 address that embeds
// it ([::ffff:203.0.113.177], [64:ff9b::203.0.113.177]).
bool is_refused_literal(std::string host) {
    if (host.starts_with('[') && host.ends_with(']')) {
        host = host.substr(1, host.size() - 2);
        host = host.substr(0, host.find('%'));  // a zone says nothing of the address
        in6_addr v6{};
        return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && is_refused_address(v6);
    }
    while (host.ends_with('.')) host.pop_back();
    in_addr v4{};
    return inet_aton(host.c_str(), &v4) != 0 && is_refused_address(v4);
}

// A name that resolves to the refused address passes here; the socket guard
// (socket_guard.hpp) refuses the connection itself.
bool is_refused_host(std::string_view url) {
    if (url_host_view(url) == refused_server_address) return true;
    const std::optional<std::string> host = connection_host(url);
    return host && is_refused_literal(*host);
}

}  // namespace

std::optional<std::string_view> split_url_scheme(std::string_view url) noexcept {
    const std::size_t mark = url.find("://");
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    return url.substr(0, mark);
}

std::string_view url_host_view(std::string_view url) noexcept {
    const std::size_t mark = url.find("://");
    if (mark == std::string_view::npos) return {};
    std::string_view authority = url.substr(mark + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return {};
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        return close == std::string_view::npos ? std::string_view{} : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

bool is_loopback_http_url(std::string_view url) noexcept {
    const auto scheme = split_url_scheme(url);
    if (!scheme || *scheme != "http") return false;
    const std::string_view host = url_host_view(url);
    return equals_ignoring_case(host, "127.0.0.1") || equals_ignoring_case(host, "localhost") ||
           equals_ignoring_case(host, "[::1]");
}

bool is_url_allowed(std::string_view url) noexcept {
    const auto scheme = split_url_scheme(url);
    if (!scheme) return false;
    try {
        if (is_refused_host(url)) return false;
    } catch (...) {
        return false;  // out of memory: refuse rather than guess
    }
    if (equals_ignoring_case(*scheme, "https")) return true;
    return is_loopback_http_url(url);
}

}  // namespace tarven::host::detail
