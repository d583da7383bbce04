#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "zip/inflate.hpp"

namespace tarven::detail {

// The decoder's output: a 64 KiB ring in which output byte n lives at n modulo
// 65,536. Bytes wait there until 32 KiB have gathered, half the ring, so that
// every DEFLATE distance stays reachable; then they go to the sink in one
// piece. The ring refuses a byte past the caller's cap.
class OutputWindow {
public:
    static constexpr std::size_t kSize = 65536;
    static constexpr std::uint64_t kMask = kSize - 1;
    static constexpr std::uint64_t kFlushSize = 32768;
    // Match copies move eight bytes at a time and may run this far past their end.
    static constexpr std::size_t kCopySlack = 8;

    OutputWindow(const InflateSink& sink, std::uint64_t max_out);

    // Bytes produced so far.
    std::uint64_t total() const noexcept { return total_; }
    // How many bytes may be written at write_position() before advance(): up
    // to the next flush point or the cap, never past the ring's end.
    std::uint64_t room() const noexcept { return limit_ - total_; }
    std::uint8_t* ring() noexcept { return ring_.get(); }
    std::uint8_t* write_position() noexcept { return ring_.get() + (total_ & kMask); }

    // Counts `count` bytes written at write_position(), at most room(); hands
    // the waiting bytes over when a flush point is reached.
    void advance(std::uint64_t count);
    // One byte through the cap check.
    void put(std::uint8_t byte);
    // Repeats `length` bytes from `distance` back; the distance must not
    // exceed total().
    void copy_match(unsigned length, unsigned distance);
    // Hands every waiting byte to the sink.
    void flush();

    // Copies a match to `to` inside `ring`; `to` has room for the match and
    // kCopySlack more bytes.
    static void copy_in_ring(std::uint8_t* ring, std::uint8_t* to, unsigned length, unsigned distance);

private:
    const InflateSink& sink_;
    const std::uint64_t max_out_;
    std::uint64_t total_ = 0;
    std::uint64_t flushed_ = 0;
    std::uint64_t limit_;
    std::unique_ptr<std::uint8_t[]> ring_;
};

}  // namespace tarven::detail
