// The release-notes fetch: one document from beside the update address (the
// feed of a language, the brand list, or one brand's feed), fetched over
// https and read into the result JSON that the host shows. It always tries to
// end done with a result: a brand list that cannot be had becomes the
// built-in list with a note, a feed that cannot be had {"ok":false,...}. It
// fails as a step only when it may not ask (an address that is not https, a
// refused response head or redirect) or when it is cancelled, and then has no
// result.
#pragma once

#include <tarven/tarven.h>

#include <memory>

#include "ops/operation.hpp"

namespace tarven {

// A new release-notes fetch of `params` (already copied by the
// versioned-record rule). Throws std::invalid_argument, in this order: a text
// view with a null pointer and a length; the user agent; "kind must be one of
// TARVEN_CHANGELOG_*". An address that cannot be derived is no error here: the
// fetch then ends done at its first step with the result already settled.
// The context must outlive the operation.
std::unique_ptr<Operation> make_changelog_fetch(const tarven_context& context,
                                                const tarven_changelog_fetch_params& params);

}  // namespace tarven
