// How long the repair entry points wait for the mods-folder lock before they
// answer TARVEN_E_LOCKED: 15 seconds.
#pragma once

#include <cstdint>

namespace tarven {

inline constexpr std::uint32_t repair_lock_wait_default_ms = 15000;

// Reads as the wait in milliseconds wherever one is passed: the default,
// unless a test has shortened it with ScopedRepairLockWait.
struct [[gnu::visibility("hidden")]] RepairLockWait {
    operator std::uint32_t() const noexcept;
};
inline constexpr RepairLockWait repair_lock_timeout_ms{};

// Test seam, declared only in this internal header, reachable from no entry
// point and not exported from the shared library: while it lives, the repair
// entry points wait `wait_ms` instead, so a test proves that they give up
// without waiting 15 seconds.
class [[gnu::visibility("hidden")]] ScopedRepairLockWait {
public:
    explicit ScopedRepairLockWait(std::uint32_t wait_ms) noexcept;
    ScopedRepairLockWait(const ScopedRepairLockWait&) = delete;
    ScopedRepairLockWait& operator=(const ScopedRepairLockWait&) = delete;
    ~ScopedRepairLockWait();

private:
    std::uint32_t previous_ms_;
};

}  // namespace tarven
