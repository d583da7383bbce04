#include "host/url_policy.hpp"

#include <algorithm>
#include <cctype>

namespace tarven::host::detail {
namespace {

bool equals_ignoring_case(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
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
    if (url_host_view(url) == refused_server_address) return false;
    if (equals_ignoring_case(*scheme, "https")) return true;
    return is_loopback_http_url(url);
}

}  // namespace tarven::host::detail
