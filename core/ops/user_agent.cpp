/*
 * Checks a caller's User-Agent or supplies the default "TarvenStore/" with the core's version.
 */
#include "ops/user_agent.hpp"

#include <tarven/tarven.h>

#include <algorithm>
#include <stdexcept>

namespace tarven {

std::string checked_user_agent(std::string_view requested) {
    if (requested.empty()) return std::string("TarvenStore/") + tarven_version();
    const bool printable = std::all_of(requested.begin(), requested.end(), [](char c) {
        // Read as unsigned so that bytes above 0x7F fail the range test.
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte <= 0x7E;
    });
    if (!printable || requested.size() > 128) {
        throw std::invalid_argument("user_agent must be printable ASCII of at most 128 characters");
    }
    return std::string(requested);
}

}  // namespace tarven
