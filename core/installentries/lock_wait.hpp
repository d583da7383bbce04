// How long the repair entry points wait for the mods-folder lock before they
// answer TARVEN_E_LOCKED.
#pragma once

#include <cstdint>

namespace tarven {

inline constexpr std::uint32_t repair_lock_timeout_ms = 15000;

}  // namespace tarven
