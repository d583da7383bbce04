/*
 * Supplies the core with random bytes from the kernel through getrandom.
 */
#include "qt/core_host/fill_random.hpp"

#include <sys/random.h>

#include <cerrno>

#include <tarven/host_services.h>

namespace tarven::qt {

std::int32_t fillRandom(void*, void* buffer, std::size_t length) {
    if (length == 0) return TARVEN_SERVICE_OK;
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (std::size_t filled = 0; filled < length;) {
        // getrandom may return fewer bytes than asked, so the loop advances by each result until
        // all length bytes are filled.
        const ssize_t got = ::getrandom(bytes + filled, length - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return TARVEN_SERVICE_IO_ERROR;
        }
        filled += static_cast<std::size_t>(got);
    }
    return TARVEN_SERVICE_OK;
}

}  // namespace tarven::qt
