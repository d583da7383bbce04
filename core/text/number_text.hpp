// Numbers as text by Java's rules: Double.toString, a strict reader of
// decimal number texts, and the (long) cast. None of them depends on the
// process's numeric locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarven::java {

// Java's narrowing cast: NaN gives 0, values beyond the range of a long give
// its nearest end, anything else is truncated toward zero.
std::int64_t double_to_long(double x);

// Java's Double.toString: "NaN", "Infinity", "-0.0", "1.0", "0.001",
// "1.0E7", "4.9E-324"; plain form for 0.001 <= |x| < 10^7, else scientific.
std::string format_double(double x);

// Reads [+-]digits[.digits][(e|E)[+-]digits] (or a mantissa starting with
// '.'), ASCII digits only, nothing before or after. Gives no result for any
// other text; out-of-range values give an infinity or a zero of their sign.
std::optional<double> parse_double(std::string_view text);

// Converts a text that uses '.' as its decimal point with the C library's
// strtod, swapping the '.' for the current locale's decimal point first.
// Trailing characters after the longest number strtod accepts are ignored.
double strtod_locale_safe(std::string_view text);

}  // namespace tarven::java
