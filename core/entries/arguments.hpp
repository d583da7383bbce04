// Small helpers shared by the text-only and host-service entry points: reading
// the pointer-and-length texts of the C interface and refusing arguments.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <tarven/tarven.h>

#include "capi/error.hpp"

namespace tarven {

// A text argument is usable when it has a pointer or is empty.
inline bool text_given(const void* data, std::uint64_t length) noexcept {
    return data != nullptr || length == 0;
}

// A text that must be there: a pointer and at least one byte.
inline bool text_present(const void* data, std::uint64_t length) noexcept {
    return data != nullptr && length > 0;
}

// The bytes of a text argument; a null pointer reads as the empty text.
inline std::string_view text_of(const void* data, std::uint64_t length) noexcept {
    if (data == nullptr) return {};
    return {static_cast<const char*>(data), static_cast<std::size_t>(length)};
}

// A text whose null pointer means "no value at all", whatever the length.
inline std::optional<std::string_view> optional_text_of(const void* data,
                                                        std::uint64_t length) noexcept {
    if (data == nullptr) return std::nullopt;
    return text_of(data, length);
}

// Writes the refusal sentence and gives TARVEN_E_INVALID_ARGUMENT.
inline int refuse_argument(tarven_error* error, std::string_view sentence) noexcept {
    set_error(error, TARVEN_E_INVALID_ARGUMENT, sentence);
    return TARVEN_E_INVALID_ARGUMENT;
}

}  // namespace tarven
