/*
 * Turns host status codes into reason text and raises the standard "<verb> <path>: <reason>"
 * IoError.
 */
#include "fs/io_error.hpp"

namespace tarven::inst {

// Kinds 5 and 7, and any unknown code, fall to "input/output error".
std::string_view io_error_kind_text(int kind) noexcept {
    switch (kind) {
        case 1:
            return "no such file or folder";
        case 2:
            return "no space left on the device";
        case 3:
            return "in use by another program";
        case 4:
            return "access denied";
        case 6:
            return "already exists";
        default:
            return "input/output error";
    }
}

void throw_io_error(int status, std::string_view verb, std::string_view path) {
    std::string message;
    // The 32 spare bytes cover the three separator bytes plus the longest reason, 27 bytes, so the
    // appends never reallocate.
    message.reserve(verb.size() + path.size() + 32);
    message.append(verb).append(" ").append(path).append(": ").append(io_error_kind_text(status));
    throw IoError(status, message);
}

}  // namespace tarven::inst
