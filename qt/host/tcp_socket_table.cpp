/*
 * Turns a socket address into the text the kernel's TCP tables use for it, and finds a line's
 * owner by its local and remote fields. table_endpoint gives both spellings of an IPv4 address:
 * the plain one for /proc/net/tcp and the ::ffff: mapped one for /proc/net/tcp6. A plain IPv6
 * address gets only the tcp6 spelling. socket_owner_in_table splits each line into its first eight
 * whitespace-separated fields and compares fields 1 and 2 with those texts exactly, so both sides
 * must be built the same way.
 */
#include "qt/host/tcp_socket_table.hpp"

#include <arpa/inet.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <algorithm>

namespace tarven::host::detail {
namespace {

// The state column's text for TIME_WAIT.
constexpr std::string_view time_wait_state = "06";

// The kernel prints each 32-bit word of an address as a number, so the text
// depends on the byte order of the machine that reads it back: this one.
std::string words_text(const unsigned char* address, std::size_t words, std::uint16_t port_in_network_order) {
    std::string text;
    char word_text[9];
    for (std::size_t i = 0; i < words; ++i) {
        std::uint32_t word = 0;
        std::memcpy(&word, address + 4 * i, sizeof word);
        std::snprintf(word_text, sizeof word_text, "%08X", static_cast<unsigned>(word));
        text += word_text;
    }
    char port_text[6];
    // Six bytes hold the colon, four digits and the NUL; a 16-bit port never needs more than four
    // hexadecimal digits.
    std::snprintf(port_text, sizeof port_text, ":%04X", static_cast<unsigned>(ntohs(port_in_network_order)));
    return text + port_text;
}

TableEndpoint ipv4_endpoint(const in_addr& address, std::uint16_t port) {
    // The mapped form is ten zero bytes, two 0xff bytes, then the four IPv4 bytes, as they stand
    // in the tcp6 table.
    std::array<unsigned char, 16> mapped{};
    mapped[10] = 0xff;
    mapped[11] = 0xff;
    std::memcpy(mapped.data() + 12, &address, 4);
    return {words_text(reinterpret_cast<const unsigned char*>(&address), 1, port),
            words_text(mapped.data(), 4, port)};
}

// The next whitespace-separated field of `line` from `at` on.
std::string_view next_field(std::string_view line, std::size_t& at) {
    const std::size_t start = line.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) {
        at = line.size();
        return {};
    }
    // When no blank follows, find_first_of gives npos, which is clamped to the line's size, so the
    // last field runs to the end of the line.
    const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
    at = end;
    return line.substr(start, end - start);
}

}  // namespace

TableEndpoint table_endpoint(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) {
        sockaddr_in ipv4{};
        std::memcpy(&ipv4, &address, sizeof ipv4);
        return ipv4_endpoint(ipv4.sin_addr, ipv4.sin_port);
    }
    if (address.ss_family == AF_INET6) {
        sockaddr_in6 ipv6{};
        std::memcpy(&ipv6, &address, sizeof ipv6);
        if (IN6_IS_ADDR_V4MAPPED(&ipv6.sin6_addr)) {
            in_addr ipv4{};
            std::memcpy(&ipv4, ipv6.sin6_addr.s6_addr + 12, 4);
            return ipv4_endpoint(ipv4, ipv6.sin6_port);
        }
        return {{}, words_text(ipv6.sin6_addr.s6_addr, 4, ipv6.sin6_port)};
    }
    return {};
}

std::optional<std::uint32_t> socket_owner_in_table(std::string_view table, std::string_view local,
                                                   std::string_view remote) {
    if (local.empty() || remote.empty()) return std::nullopt;
    while (!table.empty()) {
        // A last line without a trailing newline is still read, and the min keeps remove_prefix
        // within the table.
        const std::size_t end = std::min(table.find('\n'), table.size());
        const std::string_view line = table.substr(0, end);
        table.remove_prefix(std::min(end + 1, table.size()));
        // sl, local_address, rem_address, st, tx_queue:rx_queue, tr:tm->when, retrnsmt, uid
        std::array<std::string_view, 8> fields;
        std::size_t at = 0;
        // Fields past the end of a short line come back empty. The header line's column names
        // never equal an endpoint text, so that line fails the comparison below.
        for (std::string_view& field : fields) field = next_field(line, at);
        if (fields[1] != local || fields[2] != remote || fields[3] == time_wait_state) continue;
        std::uint32_t uid = 0;
        const std::string_view text = fields[7];
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), uid);
        // The first live line that matches decides the result. An empty or unparsable uid gives no
        // value instead of moving on to later lines.
        if (text.empty() || error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
        return uid;
    }
    return std::nullopt;
}

}  // namespace tarven::host::detail
