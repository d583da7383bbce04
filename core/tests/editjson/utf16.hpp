#pragma once
// Test shorthand: UTF-8 source text as the UTF-16 units the readers take.

#include <string>
#include <string_view>

#include "text/utf.hpp"

namespace tarven::editjson::testing {

inline std::u16string u16(std::string_view utf8) {
    return java::utf8_to_utf16(utf8);
}

}  // namespace tarven::editjson::testing
