#include "agentsetup/random_source.hpp"

#include <stdexcept>

#include "capi/context.hpp"

namespace tarven::inst {
namespace {

// Fills `buffer` through the context's crypto service. False when there is
// no context, no crypto service or no random_bytes member, or when the host
// reports a failure.
bool host_random_bytes(const tarven_context* context, void* buffer, std::size_t length) noexcept {
    const tarven_crypto_service* crypto = crypto_service(context);
    if (crypto == nullptr || crypto->random_bytes == nullptr) return false;
    return crypto->random_bytes(crypto->user, buffer, length) == 0;
}

}  // namespace

RandomSource relay_random_bytes(const tarven_context* context) {
    return [context](unsigned char* buffer, std::size_t length) {
        if (!host_random_bytes(context, buffer, length)) {
            throw std::runtime_error("the host's random_bytes failed");
        }
    };
}

}  // namespace tarven::inst
