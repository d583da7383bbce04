/*
 * Orders release names made of dotted numbers with an optional lower-case letter and an optional
 * "-hotfix" suffix. Both texts lose any '+' tail and are trimmed. When both parse as release
 * names, they compare by numbers, then by letter, then by hotfix. Otherwise the texts go to
 * compare_versions, and try_compare_versions_hotfix turns its InvalidVersion into an empty result.
 */
#include "version/release_order.hpp"

#include "text/trim.hpp"
#include "version/version.hpp"

namespace tarven {
namespace {

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

int compare_numbers(std::int32_t a, std::int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

std::optional<std::string> release_text(std::optional<std::string_view> text) {
    if (!text.has_value()) {
        return std::nullopt;
    }
    // For example, "1.20.4+build" becomes "1.20.4" before trimming.
    return java::trim(text->substr(0, text->find('+')));
}

std::optional<ReleaseName> parse_release_name(std::string_view text) {
    if (text.empty() || !is_ascii_digit(text[0])) {
        return std::nullopt;
    }
    std::size_t end = 0;
    while (end < text.size() && is_ascii_digit(text[end])) {
        ++end;
    }
    // A dot counts only before a digit, so "1." leaves '.' in the rest and is refused.
    while (end + 1 < text.size() && text[end] == '.' && is_ascii_digit(text[end + 1])) {
        end += 1;
        while (end < text.size() && is_ascii_digit(text[end])) {
            ++end;
        }
    }
    ReleaseName name;
    name.numeric = std::string(text.substr(0, end));
    if (end < text.size() && text[end] >= 'a' && text[end] <= 'z') {
        // 'a' gives 1, 'b' gives 2, and so on.
        name.letter = text[end] - 'a' + 1;
        ++end;
    }
    const std::string_view rest = text.substr(end);
    if (rest == "-hotfix") {
        name.hotfix = true;
    } else if (!rest.empty()) {
        return std::nullopt;
    }
    return name;
}

int compare_versions_hotfix(std::optional<std::string_view> a, std::optional<std::string_view> b) {
    const std::optional<std::string> left_text = release_text(a);
    const std::optional<std::string> right_text = release_text(b);
    const auto left = left_text ? parse_release_name(*left_text) : std::nullopt;
    const auto right = right_text ? parse_release_name(*right_text) : std::nullopt;
    if (left && right) {
        if (const int by_numbers = compare_versions(left->numeric, right->numeric); by_numbers != 0) {
            return by_numbers;
        }
        if (left->letter != right->letter) {
            return compare_numbers(left->letter, right->letter);
        }
        // A hotfix ranks above the same name without one, because true converts to 1 and false to
        // 0.
        return compare_numbers(left->hotfix, right->hotfix);
    }
    // Not both release names: plain version texts, or refused as such.
    return compare_versions(left_text, right_text);
}

std::optional<int> try_compare_versions_hotfix(std::optional<std::string_view> a,
                                               std::optional<std::string_view> b) {
    try {
        return compare_versions_hotfix(a, b);
    } catch (const InvalidVersion&) {
        return std::nullopt;
    }
}

}  // namespace tarven
