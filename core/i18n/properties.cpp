/*
 * Turns a decoded UTF-16 properties text into a catalogue in three stages. LogicalLines yields one
 * logical line at a time, split_line cuts that line into key and value views, and
 * unescape_properties resolves each side's escapes and gives it as UTF-8. The views point into the
 * string that next() returned, so they are used before the loop fetches another line. Each parse
 * has its own reader, and nothing is shared between calls.
 */
#include "i18n/properties.hpp"

#include <optional>

#include "text/utf.hpp"

namespace tarven::i18n {
namespace {

// Only these three count as blanks in a properties text.
bool is_blank_unit(char16_t c) { return c == u' ' || c == u'\t' || c == u'\f'; }

bool is_line_end(char16_t c) { return c == u'\n' || c == u'\r'; }

// Cuts a text into logical lines: comments and blank lines dropped, lines
// joined where a natural line ends in an unescaped backslash.
class LogicalLines {
public:
    explicit LogicalLines(std::u16string_view text) : text_(text) {}

    // The next logical line, or nothing at the end of the text.
    std::optional<std::u16string> next() {
        std::u16string line;
        bool skipping_blanks = true;
        bool continuing = false;  // just joined a continuation line
        bool pending_backslash = false;
        while (true) {
            if (at_end()) {
                if (line.empty()) {
                    return std::nullopt;
                }
                return finish(line, pending_backslash);
            }
            char16_t c = text_[position_++];
            if (skipping_blanks) {
                if (is_blank_unit(c) || (!continuing && is_line_end(c))) {
                    continue;
                }
                skipping_blanks = false;
                continuing = false;
            }
            if (line.empty() && (c == u'#' || c == u'!')) {
                // A comment runs to its line end, whatever that line ends in.
                while (!at_end() && !is_line_end(text_[position_])) {
                    ++position_;
                }
                if (at_end()) {
                    // The line is still empty here, so a comment on the last line ends the
                    // reading.
                    return std::nullopt;
                }
                ++position_;
                skipping_blanks = true;
                continue;
            }
            if (!is_line_end(c)) {
                line.push_back(c);
                pending_backslash = c == u'\\' && !pending_backslash;
                continue;
            }
            if (line.empty()) {
                skipping_blanks = true;
                continue;
            }
            if (at_end() || !pending_backslash) {
                return finish(line, pending_backslash);
            }
            // The backslash joins the next natural line, minus its leading blanks.
            line.pop_back();
            pending_backslash = false;
            skipping_blanks = true;
            continuing = true;
            // A CR LF pair counts as one line end. Otherwise the LF would not be skipped while
            // continuing, and it would end the joined line at once.
            if (c == u'\r' && text_[position_] == u'\n') {
                ++position_;
            }
        }
    }

private:
    bool at_end() const { return position_ >= text_.size(); }

    // At the end of the text a trailing unescaped backslash has nothing left to join, so it is
    // dropped.
    static std::u16string finish(std::u16string& line, bool pending_backslash) {
        if (pending_backslash) {
            line.pop_back();
        }
        return std::move(line);
    }

    std::u16string_view text_;
    std::size_t position_ = 0;
};

struct KeyAndValue {
    std::u16string_view key;
    std::u16string_view value;
};

// The key ends at the first unescaped '=', ':' or blank. For "a = b" the blank ends the key, and
// the second loop skips the blank, the '=' and the next blank, giving key "a" and value "b". For
// "a==b" the first '=' is the separator, and the value is "=b".
KeyAndValue split_line(std::u16string_view line) {
    std::size_t key_end = 0;
    std::size_t value_start = line.size();
    bool has_separator = false;
    bool escaped = false;
    for (; key_end < line.size(); ++key_end) {
        const char16_t c = line[key_end];
        if (!escaped && (c == u'=' || c == u':')) {
            value_start = key_end + 1;
            has_separator = true;
            break;
        }
        if (!escaped && is_blank_unit(c)) {
            value_start = key_end + 1;
            break;
        }
        escaped = c == u'\\' && !escaped;
    }
    // Blanks, and after a blank separator one '=' or ':', come before the value.
    for (; value_start < line.size(); ++value_start) {
        const char16_t c = line[value_start];
        if (is_blank_unit(c)) {
            continue;
        }
        if (!has_separator && (c == u'=' || c == u':')) {
            has_separator = true;
            continue;
        }
        break;
    }
    return {line.substr(0, key_end), line.substr(value_start)};
}

int hex_value(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

}  // namespace

std::string unescape_properties(std::u16string_view units) {
    std::u16string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char16_t c = units[i];
        if (c != u'\\' || i + 1 == units.size()) {
            out.push_back(c);
            continue;
        }
        c = units[++i];
        if (c == u'u') {
            // Fewer than four units after the 'u' are refused before any is read, so ++i never
            // passes the end.
            if (units.size() - (i + 1) < 4) {
                throw PropertiesError();
            }
            int value = 0;
            for (int digit = 0; digit < 4; ++digit) {
                const int nibble = hex_value(units[++i]);
                if (nibble < 0) {
                    throw PropertiesError();
                }
                value = value << 4 | nibble;
            }
            out.push_back(static_cast<char16_t>(value));
            continue;
        }
        switch (c) {
        case u't': out.push_back(u'\t'); break;
        case u'n': out.push_back(u'\n'); break;
        case u'r': out.push_back(u'\r'); break;
        case u'f': out.push_back(u'\f'); break;
        default: out.push_back(c); break;
        }
    }
    return java::utf16_to_utf8(out);
}

MessageCatalog parse_properties(std::u16string_view text) {
    MessageCatalog catalog;
    LogicalLines lines(text);
    while (std::optional<std::u16string> line = lines.next()) {
        const KeyAndValue pair = split_line(*line);
        catalog.insert_or_assign(unescape_properties(pair.key), unescape_properties(pair.value));
    }
    return catalog;
}

}  // namespace tarven::i18n
