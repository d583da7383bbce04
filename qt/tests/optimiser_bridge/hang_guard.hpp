// How long a test here waits for an event before it calls the wait a hang:
// minutes, so that a busy machine is never taken for a fault.
#pragma once

namespace tarven::test {

inline constexpr int hangGuardMs = 120000;

}  // namespace tarven::test
