/*
 * Holds decoded output in a 64 KiB ring and releases it to the sink in 32 KiB pieces. Bytes enter
 * either one at a time through put(), which checks the cap, or in bulk at write_position()
 * followed by advance(); copy_match() chooses between the two. limit_ marks whichever comes first,
 * the next flush point or the cap, and only advance() moves it.
 */
#include "zip/output_window.hpp"

#include <algorithm>
#include <cstring>

namespace tarven::detail {

OutputWindow::OutputWindow(const InflateSink& sink, std::uint64_t max_out)
    : sink_(sink), max_out_(max_out), limit_(std::min(kFlushSize, max_out)),
      ring_(std::make_unique_for_overwrite<std::uint8_t[]>(kSize + kCopySlack)) {
    // The slack is zeroed so that eight-byte reads running past a match's source only ever read
    // bytes that have been set.
    std::fill_n(ring_.get() + kSize, kCopySlack, std::uint8_t{0});
}

// Flush points fall on multiples of 32,768, so a writable stretch never crosses the ring's end.
// With max_out 40,000: at 32,768 the half is flushed and limit_ becomes 40,000. Reaching 40,000
// leaves room() at 0, and the last 7,232 bytes wait for flush().
void OutputWindow::advance(std::uint64_t count) {
    total_ += count;
    if (total_ == limit_) {
        if (total_ - flushed_ == kFlushSize) {
            flush();
        }
        limit_ = std::min(flushed_ + kFlushSize, max_out_);
    }
}

void OutputWindow::put(std::uint8_t byte) {
    if (total_ == limit_) {
        throw InflateError("the entry expands to more than the allowed size");
    }
    ring_[total_ & kMask] = byte;
    advance(1);
}

void OutputWindow::copy_match(unsigned length, unsigned distance) {
    // A match that would cross the flush point or the cap goes byte by byte, so the flush happens
    // mid-match and the cap throws at the exact byte.
    if (total_ + length > limit_) {
        for (unsigned i = 0; i < length; ++i) {
            put(ring_[(total_ - distance) & kMask]);
        }
        return;
    }
    copy_in_ring(ring_.get(), write_position(), length, distance);
    advance(length);
}

void OutputWindow::flush() {
    while (flushed_ < total_) {
        const std::size_t start = flushed_ & kMask;
        const std::size_t count = std::min<std::uint64_t>(total_ - flushed_, kSize - start);
        sink_(ring_.get() + start, count);
        flushed_ += count;
    }
}

void OutputWindow::copy_in_ring(std::uint8_t* ring, std::uint8_t* to, unsigned length, unsigned distance) {
    const auto to_index = static_cast<std::size_t>(to - ring);
    if (distance <= to_index) {
        const std::uint8_t* from = to - distance;
        if (distance >= 8) {
            // No eight-byte step overlaps itself; the last may write up to
            // seven bytes past the match, onto ring bytes that are neither
            // waiting for the sink nor within reach of any distance.
            for (unsigned i = 0; i < length; i += 8) {
                std::memcpy(to + i, from + i, 8);
            }
        } else if (distance == 1) {
            // Spreads the byte across all eight lanes, so 0x41 becomes 0x4141414141414141.
            const std::uint64_t run = std::uint64_t{*from} * 0x0101010101010101U;
            for (unsigned i = 0; i < length; i += 8) {
                std::memcpy(to + i, &run, 8);
            }
        } else {
            // Distances 2 to 7 copy forward one byte at a time, reading bytes this loop has just
            // written, so the short pattern repeats.
            for (unsigned i = 0; i < length; ++i) {
                to[i] = from[i];
            }
        }
        return;
    }
    // The source lies before the ring's wrap, at least 32 KiB away.
    const std::size_t from_index = to_index + kSize - distance;
    if (from_index + length <= kSize) {
        for (unsigned i = 0; i < length; i += 8) {
            std::memcpy(to + i, ring + from_index + i, 8);
        }
    } else {
        for (unsigned i = 0; i < length; ++i) {
            to[i] = ring[(from_index + i) & kMask];
        }
    }
}

}  // namespace tarven::detail
