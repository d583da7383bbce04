// The User-Agent of the core's HTTP requests.
#pragma once

#include <string>
#include <string_view>

namespace tarven {

// "TarvenStore/" and the core's version for an empty text; otherwise the text
// itself, which must be printable ASCII (0x20 to 0x7E) of at most 128 bytes,
// else std::invalid_argument "user_agent must be printable ASCII of at most
// 128 characters".
std::string checked_user_agent(std::string_view requested);

}  // namespace tarven
