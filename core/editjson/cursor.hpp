#pragma once
// The order-keeping reader's input and read position. Positions count UTF-16
// units from the start of the text; every message names them that way.

#include <cstddef>
#include <string_view>

namespace tarven::editjson {

struct Cursor {
    std::u16string_view units;  // owned by the caller for the length of the read
    std::size_t pos = 0;

    bool at_end() const { return pos >= units.size(); }
    char16_t peek() const { return units[pos]; }

    // Consumes this unit, or throws "Expected 'C' at position N".
    void expect(char16_t unit);

    // Consumes this ASCII literal whole, or throws
    // "Expected literal 'L' at position N" naming where it should begin.
    void expect_literal(std::string_view literal);

    // Skips every unit of Java's whitespace class.
    void skip_whitespace();
};

}  // namespace tarven::editjson
