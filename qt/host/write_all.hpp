// Writing a whole text to a descriptor, however the kernel splits it: the
// host's journals, Trash records and owner-only files.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>

namespace tarven::host {

// Writes every byte of `text` to `fd`, again after an interrupted or a short
// write; false when a write fails or writes nothing.
inline bool write_all(int fd, std::string_view text) noexcept {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace tarven::host
