// Java's character classes: whitespace (Character.isWhitespace) and decimal
// digits (Character.digit with radix 10 and 16), from constant range tables.
#pragma once

#include <cstdint>
#include <span>

namespace tarven::java {

// One row of a class table: code points first to last, both inclusive.
struct CodePointRange {
    char32_t first;
    char32_t last;
};

// The whitespace class: Unicode 16.0 Zs, Zl and Zp without the no-break
// spaces, plus U+0009..U+000D and U+001C..U+001F. Sorted, non-overlapping.
std::span<const CodePointRange> whitespace_ranges();

// The decimal digits: Unicode 16.0 General Category Nd, consecutive code
// points merged into one row. Sorted, non-overlapping.
std::span<const CodePointRange> decimal_digit_ranges();

// True when the code point is Java whitespace.
bool is_whitespace(char32_t code_point);

// True when the unit is a decimal digit; its value 0..9 then goes to `value`
// when one is given. Only the rows below U+10000 can match a single unit.
bool digit10(char16_t unit, std::int32_t* value = nullptr);

// The unit's value as a hexadecimal digit (any decimal digit, a-f, A-F and
// their full-width forms), or -1.
int digit16(char16_t unit);

}  // namespace tarven::java
