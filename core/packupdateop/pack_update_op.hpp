// The pack update operation: the manifest's pack-update zip downloaded and
// applied to a pack root under the mods-folder lock.
#pragma once

#include <tarven/tarven.h>

#include <memory>

#include "ops/operation.hpp"

namespace tarven {

// A new pack update of `params` (already copied by the versioned-record
// rule). Throws std::invalid_argument with the sentences of
// read_pack_update_settings; touches no file. The context must outlive the
// operation; the manifest need not.
std::unique_ptr<Operation> make_pack_update_op(const tarven_context& context,
                                               const tarven_pack_update_params& params);

}  // namespace tarven
