// Memory that holds a secret: cleared byte by byte before it is released.
#pragma once

#include <cstddef>
#include <memory>

namespace tarven::host::detail {

// Sets every byte to 0 with stores that the compiler may not drop. A NULL
// pointer or a length of 0 does nothing.
void secure_wipe(void* buffer, std::size_t length) noexcept;

// A fixed-size byte buffer that is wiped when it goes away. Its size is set
// once, so no reallocation ever leaves a stray copy of the secret behind.
class SecretBuffer {
public:
    explicit SecretBuffer(std::size_t size);
    ~SecretBuffer();
    SecretBuffer(SecretBuffer&& other) noexcept;
    SecretBuffer& operator=(SecretBuffer&&) = delete;
    SecretBuffer(const SecretBuffer&) = delete;
    SecretBuffer& operator=(const SecretBuffer&) = delete;

    unsigned char* data() noexcept { return bytes_.get(); }
    const unsigned char* data() const noexcept { return bytes_.get(); }
    std::size_t size() const noexcept { return size_; }
    // Drops the bytes after the first `size`; they are wiped at once.
    void shrink_to(std::size_t size) noexcept;

private:
    std::unique_ptr<unsigned char[]> bytes_;
    std::size_t size_;
};

}  // namespace tarven::host::detail
