// Reading the text fields of a parameter record.
#pragma once

#include <tarven/tarven.h>

#include <string_view>

namespace tarven {

// The text of a view field named `field`. A null pointer reads as the empty
// text when the length is 0; with any other length it is refused with
// std::invalid_argument "<field> needs a pointer unless its length is 0".
std::string_view param_text(const tarven_view& view, std::string_view field);

}  // namespace tarven
