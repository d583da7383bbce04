/*
 * Plain string helpers that build the manifest's sentences and run its small text tests, returning
 * new strings, flags or an optional date without throwing on content.
 */
#include "manifest/text_rules.hpp"

#include "text/trim.hpp"

namespace tarven {

std::string end_sentence(std::string_view text) {
    if (!text.empty()) {
        const char last = text.back();
        // Only the last byte is checked, so "size (was 3)" gains a full stop but "done." does not.
        if (last == '.' || last == '!' || last == '?') return std::string(text);
    }
    return join_text(text, ".");
}

std::string quote_text(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

std::string join_text(std::string_view text, std::string_view tail) {
    std::string joined;
    joined.reserve(text.size() + tail.size());
    joined += text;
    joined += tail;
    return joined;
}

std::string prefix_text(std::string_view head, std::string_view text) {
    return join_text(head, text);
}

std::string field_key(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    // "agent.latest" gives "latest"; "a.b.c" gives "c".
    return std::string(dot == std::string_view::npos ? path : path.substr(dot + 1));
}

std::optional<java::LocalDate> parse_date_text(std::string_view text) {
    return java::parse_local_date(java::trim(text));
}

bool is_hex_of_length(std::string_view text, std::size_t length) {
    if (text.size() != length) return false;
    for (const char c : text) {
        // ASCII digits and the letters a-f in either case only; any other byte, including a sign
        // or a space, fails.
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    return true;
}

std::string after_first_slash(std::string_view text) {
    const std::size_t slash = text.find('/');
    // "mods/x.jar" gives "x.jar", but "a/b/x.jar" gives "b/x.jar", since only the first slash
    // counts.
    return std::string(slash == std::string_view::npos ? text : text.substr(slash + 1));
}

}  // namespace tarven
