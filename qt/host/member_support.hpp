// Small helpers shared by the Linux service members.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include <tarven/host_services.h>

#include "qt/host/errno_status.hpp"

namespace tarven::host::detail {

// A path view as the NUL-terminated text that system calls take. A view that
// holds a NUL byte gives none: the system would silently act on the shorter
// path before it.
inline std::optional<std::string> path_text(const char* path, std::size_t length) {
    std::string text(path == nullptr ? "" : path, path == nullptr ? 0 : length);
    if (text.find('\0') != std::string::npos) return std::nullopt;
    return text;
}

// Members are called from the core through a C record: nothing may escape
// them. The only exception the bodies can raise is running out of memory
// while copying a path.
template <class Body>
std::int32_t without_exceptions(Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return TARVEN_SERVICE_IO_ERROR;
    }
}

inline std::int32_t status_of_last_error() noexcept { return status_from_errno(errno); }

// Repeats a system call while a signal interrupts it.
template <class Call>
auto retry_interrupted(Call&& call) {
    for (;;) {
        auto result = call();
        if (result != -1 || errno != EINTR) return result;
    }
}

}  // namespace tarven::host::detail
