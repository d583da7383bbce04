/*
 * Reads dot-separated version texts into 32-bit components and orders them numerically.
 * parse_version trims the text and cuts it at each '.'. read_component checks and converts each
 * piece. compare_versions and is_newer_version parse both sides first, then hand the two component
 * lists to compare_components. Each failure raises InvalidVersion, and its label names the
 * argument that failed.
 */
#include "version/version.hpp"

#include <algorithm>
#include <string>

#include "text/java_chars.hpp"
#include "text/trim.hpp"
#include "text/utf.hpp"

namespace tarven {
namespace {

// Any piece reaching this value is refused, so the largest accepted component is 2147483647 and
// the cast to int32 below cannot lose bits.
constexpr std::int64_t component_limit = 2147483648;  // 2^31, the first value refused

[[noreturn]] void throw_bad_piece(std::string_view label, std::string_view text,
                                  std::string_view piece, std::string_view fault) {
    throw InvalidVersion("Malformed version string (" + std::string(label) + "): '" +
                         std::string(text) + "' \u2014 segment '" + std::string(piece) + "' " +
                         std::string(fault));
}

std::int32_t read_component(std::string_view label, std::string_view text, std::string_view piece) {
    // Digits are judged one UTF-16 unit at a time. An empty piece, as left by "1..2" or a trailing
    // '.', fails the all-digits test and is refused.
    const std::u16string units = java::utf8_to_utf16(piece);
    const bool all_digits = !units.empty() && std::all_of(units.begin(), units.end(), [](char16_t unit) {
        return java::digit10(unit);
    });
    if (!all_digits) {
        throw_bad_piece(label, text, piece, "is not a non-negative integer");
    }
    std::int64_t value = 0;
    for (char16_t unit : units) {
        std::int32_t digit = 0;
        java::digit10(unit, &digit);
        value = value * 10 + digit;
        // Checked after every digit, so a long piece stops before the 64-bit value can overflow.
        // "2147483648" throws on its last digit, while "0000000001" passes with value 1.
        if (value >= component_limit) {
            throw_bad_piece(label, text, piece, "is out of range");
        }
    }
    return static_cast<std::int32_t>(value);
}

// A missing trailing component reads as 0, so "1.0" against "1" gives 0. "1.2.10" against "1.2.9"
// gives 1 at the third component.
int compare_components(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b) {
    const std::size_t length = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < length; ++i) {
        const std::int32_t left = i < a.size() ? a[i] : 0;
        const std::int32_t right = i < b.size() ? b[i] : 0;
        if (left != right) {
            return left < right ? -1 : 1;
        }
    }
    return 0;
}

bool absent_or_blank(std::optional<std::string_view> text) {
    return !text.has_value() || java::is_blank(*text);
}

}  // namespace

std::vector<std::int32_t> parse_version(std::string_view label, std::optional<std::string_view> text) {
    if (absent_or_blank(text)) {
        throw InvalidVersion("Version string (" + std::string(label) + ") must not be null or blank");
    }
    const std::string trimmed = java::trim(*text);
    std::vector<std::int32_t> components;
    std::string_view rest = trimmed;
    while (true) {
        const std::size_t dot = rest.find('.');
        // Pieces come from the trimmed copy, but the error sentence quotes the text as given.
        components.push_back(read_component(label, *text, rest.substr(0, dot)));
        if (dot == std::string_view::npos) {
            return components;
        }
        rest.remove_prefix(dot + 1);
    }
}

int compare_versions(std::optional<std::string_view> a, std::optional<std::string_view> b) {
    const auto left = parse_version("a", a);
    const auto right = parse_version("b", b);
    return compare_components(left, right);
}

bool is_newer_version(std::optional<std::string_view> candidate,
                      std::optional<std::string_view> current) {
    // The candidate is parsed first, so a malformed candidate throws even when there is no current
    // version.
    const auto offered = parse_version("candidate", candidate);
    if (absent_or_blank(current)) {
        return true;
    }
    return compare_components(offered, parse_version("current", current)) > 0;
}

}  // namespace tarven
