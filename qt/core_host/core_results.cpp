/*
 * Converts core-owned buffers and error records into Qt values, copying the bytes out before the
 * core's memory is freed.
 */
#include "qt/core_host/core_results.hpp"

#include <cstring>

namespace tarven::qt {

QByteArray takeCoreBuffer(tarven_buffer& buffer) {
    QByteArray bytes;
    if (buffer.data != nullptr) {
        bytes = QByteArray(buffer.data, static_cast<qsizetype>(buffer.length));
    }
    tarven_buffer_free(&buffer);
    return bytes;
}

QString coreErrorText(const tarven_error& error, const QString& fallback) {
    const std::size_t capacity = sizeof error.message;
    // memchr keeps the search inside the field, so a message without a NUL is still read only
    // within the array.
    const void* end = std::memchr(error.message, '\0', capacity);
    const std::size_t length =
        end == nullptr ? capacity : static_cast<std::size_t>(static_cast<const char*>(end) - error.message);
    const QString text = QString::fromUtf8(error.message, static_cast<qsizetype>(length));
    return text.isEmpty() ? fallback : text;
}

}  // namespace tarven::qt
