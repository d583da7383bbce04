// The random-byte member that the desktop host gives the core.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarven::qt {

// Fills `length` bytes with getrandom, repeating calls that return short or
// that a signal interrupts; 0 on success, 5 (an I/O error) on any other
// failure, which may leave the buffer partly filled. Keeps no state.
std::int32_t fillRandom(void* user, void* buffer, std::size_t length);

}  // namespace tarven::qt
