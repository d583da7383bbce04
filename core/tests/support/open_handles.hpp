// Handles the code under test left open in a fault-injecting file service.
#pragma once

#include "support/fault_injecting_fs.hpp"

namespace tarven::test {

// Opens and locks that succeeded, less the closes and unlocks.
int open_handles(const FaultInjectingFs& fs);

}  // namespace tarven::test
