#pragma once

// Random bytes for the agent's access token, drawn from the host.

#include <cstddef>
#include <functional>

#include <tarven/tarven.h>

namespace tarven::inst {

// Fills the buffer with `length` random bytes, or throws.
using RandomSource = std::function<void(unsigned char* buffer, std::size_t length)>;

// A source over the context's crypto service that throws std::runtime_error
// "the host's random_bytes failed" when there is no context, no crypto
// service or no random_bytes member, or when the host reports a failure.
// The context must outlive the source.
RandomSource relay_random_bytes(const tarven_context* context);

}  // namespace tarven::inst
