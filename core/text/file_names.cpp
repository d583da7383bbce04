/*
 * Checks names by cheap whole-name rules first (length, "..", trailing '.' or blank), then byte by
 * byte.
 */
#include "text/file_names.hpp"

#include "text/trim.hpp"

namespace tarven {

bool is_plain_file_name(std::string_view name) noexcept {
    if (name.empty() || name.size() > kMaxFileNameBytes) return false;
    // ".." anywhere, and a trailing '.', also refuse "." and ".." themselves.
    if (name.find("..") != std::string_view::npos || name.back() == '.' || name.back() == ' ') return false;
    for (const char c : name) {
        // Through unsigned char, UTF-8 bytes 0x80 and up stay large and pass; only control bytes,
        // DEL and the three separators fail.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

bool ends_with_ignore_case(std::string_view text, std::string_view suffix) noexcept {
    return text.size() >= suffix.size() &&
           java::equals_ignore_case(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace tarven
