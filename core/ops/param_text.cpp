/*
 * Turns a parameter view into text without copying, so the result points into the caller's memory.
 */
#include "ops/param_text.hpp"

#include <stdexcept>
#include <string>

namespace tarven {

std::string_view param_text(const tarven_view& view, std::string_view field) {
    if (view.data == nullptr) {
        // A null pointer is only accepted as the empty text.
        if (view.length == 0) return {};
        throw std::invalid_argument(std::string(field) + " needs a pointer unless its length is 0");
    }
    return {view.data, static_cast<std::size_t>(view.length)};
}

}  // namespace tarven
