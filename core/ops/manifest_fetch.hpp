// The update-manifest fetch: a conditional GET with the caller's ETag, a size
// cap on the body, and the manifest parsed and handed over with the ETag of
// the answer that delivered it.
#pragma once

#include <tarven/tarven.h>

#include <memory>

#include "ops/operation.hpp"

namespace tarven {

// A new manifest fetch of `params` (already copied by the versioned-record
// rule). Throws std::invalid_argument, in this order: a text view with a null
// pointer and a length; the user agent; "etag must be a single line of at most
// 512 characters". The context must outlive the operation.
std::unique_ptr<Operation> make_manifest_fetch(const tarven_context& context,
                                               const tarven_manifest_fetch_params& params);

}  // namespace tarven
