/*
 * Fills buffers with random bytes from getentropy and exposes that as the crypto-service record.
 */
#include <unistd.h>

#include <algorithm>

#include "qt/host/linux_basic_services.hpp"

namespace tarven::host {
namespace detail {

std::int32_t random_bytes(void*, void* buffer, std::size_t count) {
    // A zero-byte request succeeds at once, even with a null buffer.
    if (count == 0) return TARVEN_SERVICE_OK;
    if (buffer == nullptr) return TARVEN_SERVICE_IO_ERROR;
    // getentropy refuses more than 256 bytes per call, so larger requests are split: 600 bytes go
    // as 256, 256 and 88.
    constexpr std::size_t most_per_call = 256;
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (std::size_t filled = 0; filled < count;) {
        const std::size_t piece = std::min(most_per_call, count - filled);
        if (::getentropy(bytes + filled, piece) != 0) return TARVEN_SERVICE_IO_ERROR;
        filled += piece;
    }
    return TARVEN_SERVICE_OK;
}

}  // namespace detail

tarven_crypto_service make_linux_crypto_service() noexcept {
    return tarven_crypto_service{TARVEN_CRYPTO_SERVICE_SIZE, nullptr, detail::random_bytes};
}

}  // namespace tarven::host
