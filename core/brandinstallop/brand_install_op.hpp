// The brand install operation: refusal rules, the Fabric API when the brand
// needs it, the package download and the journaled install, driven by the
// host step by step.
#pragma once

#include <tarven/tarven.h>

#include <memory>

#include "ops/operation.hpp"

namespace tarven {

// A new brand install of `params` (already copied by the versioned-record
// rule). Throws std::invalid_argument, in this order: "manifest is
// required"; "block is not a brand this build knows: <block>"; "consent must
// be one of the TARVEN_CONSENT_ values"; "target must be TARVEN_TARGET_CLIENT
// or TARVEN_TARGET_SERVER"; "the install engine needs the host file service
// with the 0.3 members"; "work_dir is required". Touches nothing on disk; the
// manifest may be freed once it returned. The context must outlive the
// operation.
std::unique_ptr<Operation> make_brand_install_op(const tarven_context& context,
                                                 const tarven_brand_install_params& params);

}  // namespace tarven
