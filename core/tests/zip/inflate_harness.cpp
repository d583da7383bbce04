/*
 * Runs the decoder over an in-memory stream and writes DEFLATE bits for the tests. The source
 * copies from a cursor in the stream, at most piece bytes per call when piece is set. The sink
 * logs each call's offset and size before appending. An InflateError is recorded as its sentence
 * instead of escaping.
 */
#include "inflate_harness.hpp"

#include <algorithm>
#include <cstring>

#include "zip/inflate.hpp"

namespace tarven::ziptest {

InflateRun run_inflate(std::string_view stream, std::uint64_t max_out, std::size_t piece) {
    InflateRun run;
    const auto source = [&](std::uint8_t* buffer, std::size_t capacity) {
        // consumed only grows by what was copied, so this never underflows; at the stream's end
        // the source returns 0.
        std::size_t count = std::min(capacity, stream.size() - run.consumed);
        if (piece != 0) {
            count = std::min(count, piece);
        }
        std::memcpy(buffer, stream.data() + run.consumed, count);
        run.consumed += count;
        return count;
    };
    const auto sink = [&](const std::uint8_t* bytes, std::size_t count) {
        run.pieces.emplace_back(run.output.size(), count);
        run.output.append(reinterpret_cast<const char*>(bytes), count);
    };
    try {
        run.returned = inflate(source, sink, max_out);
    } catch (const InflateError& e) {
        run.error = e.what();
    }
    return run;
}

void BitWriter::bits(std::uint32_t value, unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        // used_in_last_ starts at 8, so the first bit opens a byte, and align_to_byte forces the
        // next bit into a fresh one, leaving unused high bits zero.
        if (used_in_last_ == 8) {
            bytes_.push_back('\0');
            used_in_last_ = 0;
        }
        if (((value >> i) & 1U) != 0) {
            bytes_.back() = static_cast<char>(static_cast<unsigned char>(bytes_.back()) | (1U << used_in_last_));
        }
        ++used_in_last_;
    }
}

void BitWriter::code(std::uint32_t code, unsigned length) {
    for (unsigned i = length; i-- > 0;) {
        bits((code >> i) & 1U, 1);
    }
}

void BitWriter::align_to_byte() {
    used_in_last_ = 8;
}

}  // namespace tarven::ziptest
