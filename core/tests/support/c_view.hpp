// A text handed to the C entry points as a tarven_view.
#pragma once

#include <cstdint>
#include <string_view>

#include <tarven/tarven.h>

namespace tarven::test {

// A view of `text`; it points into `text`, which must outlive it.
inline tarven_view view_of(std::string_view text) {
    return {text.data(), static_cast<std::uint64_t>(text.size())};
}

}  // namespace tarven::test
