/*
 * Looks up message text by key in a set's own catalogue, then in its fallback catalogue, and fills
 * numbered placeholders such as {0} with string arguments. A key found in neither becomes the key
 * wrapped in single angle quotation marks, so it shows up visibly. format_message scans the
 * looked-up text left to right for '{', replacing only well-formed placeholders whose index is in
 * range and copying everything else unchanged, stray braces included.
 */
#include "i18n/messages.hpp"

#include <cstdint>
#include <optional>

namespace tarven::i18n {
namespace {

const std::string* find(const MessageCatalog& catalog, std::string_view key) {
    // The key is copied into a std::string for the lookup.
    const auto found = catalog.find(std::string(key));
    return found != catalog.end() ? &found->second : nullptr;
}

// The argument index of a placeholder that starts at `text[open]` (a '{'),
// with the placeholder's length; nothing when it is no placeholder.
struct Placeholder {
    std::size_t index;
    std::size_t length;
};

std::optional<Placeholder> read_placeholder(std::string_view text, std::size_t open,
                                            std::size_t argument_count) {
    // The loop stops after 18 digits; a 19th digit then stands where '}' must be, so the brace is
    // rejected.
    constexpr std::size_t most_digits = 18;  // keeps the value within 64 bits
    std::size_t end = open + 1;
    std::uint64_t index = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - open <= most_digits) {
        index = index * 10 + static_cast<std::uint64_t>(text[end] - '0');
        ++end;
    }
    const std::size_t digits = end - open - 1;
    // "{01}" is rejected while "{0}" is accepted.
    const bool leading_zero = digits > 1 && text[open + 1] == '0';
    // With two arguments, "{1}" gives index 1 and length 3, while "{2}", "{}" and an unclosed "{1"
    // are left as text.
    if (digits == 0 || leading_zero || end >= text.size() || text[end] != '}' || index >= argument_count) {
        return std::nullopt;
    }
    return Placeholder{static_cast<std::size_t>(index), end + 1 - open};
}

}  // namespace

std::string lookup_message(const MessageSet& set, std::string_view key) {
    if (const std::string* text = find(set.messages, key)) {
        return *text;
    }
    if (const std::string* text = find(set.fallback, key)) {
        return *text;
    }
    return "\u2039" + std::string(key) + "\u203A";
}

bool has_message(const MessageSet& set, std::string_view key) {
    return find(set.messages, key) != nullptr || find(set.fallback, key) != nullptr;
}

std::string format_message(const MessageSet& set, std::string_view key,
                           std::span<const std::string> arguments) {
    const std::string text = lookup_message(set, key);
    // Without arguments the text is returned as is, braces included.
    if (arguments.empty()) {
        return text;
    }
    std::string filled;
    filled.reserve(text.size());
    std::size_t copied = 0;
    // Only the catalogue text is scanned, never the inserted arguments, so an argument containing
    // "{0}" is not expanded again.
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        if (const auto placeholder = read_placeholder(text, open, arguments.size())) {
            filled.append(text, copied, open - copied);
            filled += arguments[placeholder->index];
            copied = open + placeholder->length;
            // The loop's increment then resumes the search right after the replaced placeholder.
            open = copied - 1;
        }
    }
    // Copies whatever follows the last replacement.
    filled.append(text, copied);
    return filled;
}

}  // namespace tarven::i18n
