#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace tarven {

// A raw DEFLATE stream that cannot be decoded, or that decodes to more bytes
// than the caller allowed. what() is a sentence such as "invalid Huffman code".
class InflateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills `buffer` (always the decoder's whole input buffer of `capacity` bytes,
// `input_size` of inflate clamped to 1 to 65,536)
// from its start and returns how many bytes it placed there; 0 means the input
// has ended.
using InflateSource = std::function<std::size_t(std::uint8_t* buffer, std::size_t capacity)>;

// Receives decoded bytes in order, in pieces of at most 32,768 bytes.
using InflateSink = std::function<void(const std::uint8_t* bytes, std::size_t count)>;

// Decodes one raw DEFLATE stream (no zlib or gzip wrapper) pulled from `source`
// and pushes the output to `sink`. Refuses to produce more than `max_out`
// bytes. Returns the number of bytes produced. Memory use is fixed whatever the
// data. Throws InflateError; exceptions of the source or the sink pass through.
// Bytes already handed to the sink stay handed over when decoding fails. A
// caller that knows the stream is short gives its length as `input_size`, which
// spares the allocation of the whole input buffer.
std::uint64_t inflate(const InflateSource& source, const InflateSink& sink, std::uint64_t max_out,
                      std::size_t input_size = 65536);

}  // namespace tarven
