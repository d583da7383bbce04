#include "capi/lone_surrogate.hpp"

namespace tarven {

bool has_lone_surrogate(std::string_view utf8) noexcept {
    // The bound makes sure the byte after 0xED and one more byte exist, so a text ending in 0xED
    // 0xA0 is not reported.
    for (std::size_t at = 0; at + 3 <= utf8.size(); ++at) {
        if (static_cast<unsigned char>(utf8[at]) == 0xED &&
            static_cast<unsigned char>(utf8[at + 1]) >= 0xA0) {
            return true;
        }
    }
    return false;
}

}  // namespace tarven
