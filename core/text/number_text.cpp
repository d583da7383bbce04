/*
 * Builds Java's number texts on std::to_chars and std::from_chars. format_double takes the
 * shortest round-trip digits and lays them out in plain or E form. parse_double checks the grammar
 * by hand and rewrites the text into one canonical form for decimal_to_double. When from_chars
 * refuses a text, strtod_locale_safe converts it, with the '.' swapped for the locale's point.
 */
#include "text/number_text.hpp"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

namespace tarven::java {
namespace {

constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Correctly rounded conversion of a '.'-decimal text. std::from_chars ignores
// the locale and is fast; it refuses out-of-range values, which strtod turns
// into infinities and zeros as wanted.
double decimal_to_double(std::string_view text) {
    double value = 0.0;
    // The whole text must be consumed; anything else, including an out-of-range result, falls to
    // strtod.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{} && end == text.data() + text.size()) return value;
    return strtod_locale_safe(text);
}

// The digits d1..dn (no trailing zeros) and the exponent e of |x| = d1.d2..dn × 10^e.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Splits "d.ddde+XX" as written by std::to_chars in scientific form.
Decimal split_scientific(std::string_view text) {
    Decimal decimal;
    const std::size_t e_at = text.find('e');
    // Keeps only the digits before the 'e', dropping the point; the loop below trims trailing
    // zeros but keeps one digit, so the two-digit "1.0e+00" gives digits "1".
    for (char c : text.substr(0, e_at)) {
        if (is_ascii_digit(c)) decimal.digits.push_back(c);
    }
    // from_chars for integers takes no leading '+', so the '+' that to_chars writes in "e+02" is
    // stepped over.
    std::from_chars(text.data() + e_at + 1 + (text[e_at + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    decimal.exponent);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    return decimal;
}

Decimal shortest_decimal(double magnitude) {
    char buffer[64];
    // With no precision, scientific to_chars writes the fewest digits that read back to the same
    // double.
    const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    Decimal decimal = split_scientific(std::string_view(buffer, static_cast<std::size_t>(shortest.ptr - buffer)));
    if (decimal.digits.size() != 1) return decimal;

    // A single shortest digit may hide a two-digit form at the value's own
    // exponent that reads back to the same double ("4.9E-324", not "5.0E-324").
    const auto two = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 1);
    const std::string_view two_text(buffer, static_cast<std::size_t>(two.ptr - buffer));
    if (decimal_to_double(two_text) == magnitude) decimal = split_scientific(two_text);
    return decimal;
}

}  // namespace

std::int64_t double_to_long(double x) {
    if (std::isnan(x)) return 0;
    // 9223372036854775808.0 is 2^63, exact as a double while the long's maximum is not, so values
    // from 2^63 up clamp.
    if (x >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (x <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    // Strictly inside the range here, so the cast truncates toward zero as Java does: -2.7 gives
    // -2.
    return static_cast<std::int64_t>(x);
}

std::string format_double(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
    if (x == 0.0) return std::signbit(x) ? "-0.0" : "0.0";

    const double magnitude = std::fabs(x);
    const Decimal decimal = shortest_decimal(magnitude);
    const std::string& digits = decimal.digits;
    const int e = decimal.exponent;

    std::string out;
    if (x < 0) out.push_back('-');
    if (magnitude >= 0.001 && magnitude < 10000000.0) {
        if (e < 0) {
            out += "0.";
            // Digits "123" with e = -3 give "0." plus two zeros plus "123": "0.00123".
            out.append(static_cast<std::size_t>(-e - 1), '0');
            out += digits;
        } else {
            const auto integer_length = static_cast<std::size_t>(e) + 1;
            // Digits "1" with e = 2 pad to "100" and add ".0"; digits "125" with e = 1 split into
            // "12.5" in the else branch.
            if (digits.size() <= integer_length) {
                out += digits;
                out.append(integer_length - digits.size(), '0');
                out += ".0";
            } else {
                out.append(digits, 0, integer_length);
                out.push_back('.');
                out.append(digits, integer_length);
            }
        }
    } else {
        // 1e7 gives digits "1" and e = 7, so "1.0E7"; a negative exponent prints its own '-', as
        // in "4.9E-324".
        out.push_back(digits[0]);
        out.push_back('.');
        if (digits.size() > 1) {
            out.append(digits, 1);
        } else {
            out.push_back('0');
        }
        out.push_back('E');
        out += std::to_string(e);
    }
    return out;
}

std::optional<double> parse_double(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t integer_begin = i;
    while (i < n && is_ascii_digit(text[i])) ++i;
    const std::string_view integer = text.substr(integer_begin, i - integer_begin);
    std::string_view fraction;
    if (i < n && text[i] == '.') {
        const std::size_t fraction_begin = ++i;
        while (i < n && is_ascii_digit(text[i])) ++i;
        fraction = text.substr(fraction_begin, i - fraction_begin);
    }
    // A lone sign, ".", or "." after a sign has no digits and is refused; "5." and ".5" both pass.
    if (integer.empty() && fraction.empty()) return std::nullopt;
    bool exponent_negative = false;
    std::string_view exponent;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponent_negative = text[i] == '-';
            ++i;
        }
        const std::size_t exponent_begin = i;
        while (i < n && is_ascii_digit(text[i])) ++i;
        exponent = text.substr(exponent_begin, i - exponent_begin);
        if (exponent.empty()) return std::nullopt;
    }
    // Anything left after the number, such as blanks or a second '.', refuses the whole text: "1.5
    // " gives no result.
    if (i != n) return std::nullopt;

    // Empty parts become "0", so ".5" becomes "0.5e0" and "7" becomes "7.0e0", with every part
    // present for from_chars.
    std::string canonical;
    canonical.reserve(integer.size() + fraction.size() + exponent.size() + 5);
    canonical += integer.empty() ? std::string_view("0") : integer;
    canonical.push_back('.');
    canonical += fraction.empty() ? std::string_view("0") : fraction;
    canonical.push_back('e');
    if (exponent_negative) canonical.push_back('-');
    canonical += exponent.empty() ? std::string_view("0") : exponent;

    const double value = decimal_to_double(canonical);
    // The sign is applied after conversion, so "-0" gives -0.0 and a negative overflow gives
    // negative infinity.
    return negative ? -value : value;
}

double strtod_locale_safe(std::string_view text) {
    std::string copy(text);
    // Only the first '.' is swapped; in a locale whose point is ',', "1.5" becomes "1,5" before
    // strtod.
    const char* point = std::localeconv()->decimal_point;
    if (point != nullptr && std::strcmp(point, ".") != 0) {
        const std::size_t at = copy.find('.');
        if (at != std::string::npos) copy.replace(at, 1, point);
    }
    errno = 0;
    return std::strtod(copy.c_str(), nullptr);
}

}  // namespace tarven::java
