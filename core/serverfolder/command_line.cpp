/*
 * Splits a java line's remaining text into arguments, tells whether a text holds a Java line
 * terminator, and matches the word "pause". All three work on UTF-16 units so that blanks and
 * letters follow Java's rules, and server_command uses them together when it turns a script line
 * into a command.
 */
#include "serverfolder/command_line.hpp"

#include "text/java_chars.hpp"
#include "text/utf.hpp"

namespace tarven::inst {

std::vector<std::string> split_command_line(std::string_view text) {
    std::vector<std::string> tokens;
    std::u16string token;
    bool quoted = false;
    bool started = false;
    for (const char16_t unit : java::utf8_to_utf16(text)) {
        if (unit == u'"') {
            quoted = !quoted;
            // A quote also marks a token as started, which is how `""` yields one empty token
            // instead of none.
            started = true;
        } else if (quoted || !java::is_whitespace(unit)) {
            token += unit;
            started = true;
        } else {
            if (started) tokens.push_back(java::utf16_to_utf8(token));
            token.clear();
            quoted = false;
            started = false;
        }
    }
    // The last token has no blank after it and is flushed here; an unclosed quote still gives its
    // token.
    if (started) tokens.push_back(java::utf16_to_utf8(token));
    return tokens;
}

bool holds_java_line_terminator(std::string_view text) noexcept {
    // The three multi-byte terminators are searched as raw UTF-8 bytes, so the text need not be
    // decoded.
    return text.find_first_of("\n\r") != std::string_view::npos ||
           text.find("\xC2\x85") != std::string_view::npos ||
           text.find("\xE2\x80\xA8") != std::string_view::npos ||
           text.find("\xE2\x80\xA9") != std::string_view::npos;
}

bool is_pause_word(std::string_view token) {
    const std::u16string units = java::utf8_to_utf16(token);
    constexpr std::u16string_view pause = u"pause";
    // Lengths are compared in UTF-16 units first, so a longer or shorter token fails before any
    // letter is looked at.
    if (units.size() != pause.size()) return false;
    for (std::size_t i = 0; i < pause.size(); ++i) {
        char16_t unit = units[i];
        // Only ASCII capitals are folded, so "PAUSE" and "Pause" match.
        if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit + (u'a' - u'A'));
        // Index 3 is the "s" of "pause", the only place where the long s is allowed.
        if (i == 3 && unit == u'\u017F') unit = u's';
        if (unit != pause[i]) return false;
    }
    return true;
}

}  // namespace tarven::inst
