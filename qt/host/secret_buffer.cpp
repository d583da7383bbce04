/*
 * Keeps secrets in buffers that wipe their bytes. The destructor and shrink_to pass the bytes they
 * drop to secure_wipe, whose explicit_bzero call is a store the compiler may not remove.
 */
#include "qt/host/secret_buffer.hpp"

#include <string.h>

namespace tarven::host::detail {

void secure_wipe(void* buffer, std::size_t length) noexcept {
    if (buffer == nullptr || length == 0) return;
    ::explicit_bzero(buffer, length);
}

// A size of 0 still allocates one byte, so data() is never NULL. size_ stays 0, so that byte is
// never wiped or reported.
SecretBuffer::SecretBuffer(std::size_t size)
    : bytes_(new unsigned char[size == 0 ? 1 : size]), size_(size) {}

SecretBuffer::~SecretBuffer() { secure_wipe(bytes_.get(), size_); }

SecretBuffer::SecretBuffer(SecretBuffer&& other) noexcept
    : bytes_(std::move(other.bytes_)), size_(other.size_) {
    // The moved-from object holds a null pointer and size 0, so its destructor wipes nothing.
    other.size_ = 0;
}

void SecretBuffer::shrink_to(std::size_t size) noexcept {
    if (size >= size_) return;
    secure_wipe(bytes_.get() + size, size_ - size);
    size_ = size;
}

}  // namespace tarven::host::detail
