#include "agentsetup/random_source.hpp"

#include <stdexcept>

#include "capi/context.hpp"

namespace tarven {

bool host_random_bytes(const tarven_context* context, void* buffer, std::size_t length) noexcept {
    const tarven_crypto_service* crypto = crypto_service(context);
    if (crypto == nullptr || crypto->random_bytes == nullptr) return false;
    return crypto->random_bytes(crypto->user, buffer, length) == 0;
}

namespace inst {

RandomSource relay_random_bytes(const tarven_context* context) {
    return [context](unsigned char* buffer, std::size_t length) {
        if (!host_random_bytes(context, buffer, length)) {
            throw std::runtime_error("the host's random_bytes failed");
        }
    };
}

}  // namespace inst
}  // namespace tarven
