/*
 * Fills the host's error record. set_error walks the message one UTF-8 sequence at a time through
 * read_sequence, copying each well-formed character and writing one replacement per bad run. It
 * stops at the first piece that would not fit. tarven_error_init sets struct_size, which both
 * writers check before touching the record.
 */
#include "capi/error.hpp"

#include <cstring>

namespace tarven {
namespace {

// One byte of the capacity is kept for the terminating NUL.
constexpr std::size_t max_message_bytes = TARVEN_ERROR_MESSAGE_CAPACITY - 1;
constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

bool is_full_record(const tarven_error* error) noexcept {
    return error != nullptr && error->struct_size >= TARVEN_ERROR_SIZE;
}

bool in_range(unsigned char byte, unsigned char low, unsigned char high) noexcept {
    return byte >= low && byte <= high;
}

// How a UTF-8 sequence starting at some byte reads: `length` bytes, which are
// one well-formed character or, when `valid` is false, the longest start of
// one (at least one byte) that a single U+FFFD replaces.
struct Sequence {
    std::size_t length;
    bool valid;
};

Sequence read_sequence(std::string_view text, std::size_t at) noexcept {
    const auto lead = static_cast<unsigned char>(text[at]);
    // A NUL byte counts as invalid, so it is replaced instead of cutting the host's C string
    // short.
    if (lead < 0x80) return {1, lead != 0};
    std::size_t needed = 0;
    unsigned char second_low = 0x80;
    unsigned char second_high = 0xBF;
    if (in_range(lead, 0xC2, 0xDF)) {
        needed = 1;
    } else if (in_range(lead, 0xE0, 0xEF)) {
        needed = 2;
        // The narrowed second-byte ranges reject overlong forms (0xE0, 0xF0) and code points above
        // U+10FFFF (0xF4).
        if (lead == 0xE0) second_low = 0xA0;
        if (lead == 0xED) second_high = 0x9F;  // surrogates are not characters
    } else if (in_range(lead, 0xF0, 0xF4)) {
        needed = 3;
        if (lead == 0xF0) second_low = 0x90;
        if (lead == 0xF4) second_high = 0x8F;
    } else {
        return {1, false};
    }
    for (std::size_t k = 1; k <= needed; ++k) {
        // Text that ends mid-sequence gives the bytes read so far as one invalid piece. For
        // example, 0xE2 0x82 at the end gives {2, false}, which becomes one replacement.
        if (at + k >= text.size()) return {k, false};
        const auto byte = static_cast<unsigned char>(text[at + k]);
        const bool fits = k == 1 ? in_range(byte, second_low, second_high)
                                 : in_range(byte, 0x80, 0xBF);
        if (!fits) return {k, false};
    }
    return {needed + 1, true};
}

}  // namespace

void clear_error(tarven_error* error) noexcept {
    if (!is_full_record(error)) return;
    error->code = 0;
    error->message[0] = '\0';
}

void set_error(tarven_error* error, int code, std::string_view message) noexcept {
    if (!is_full_record(error)) return;
    error->code = code;
    std::size_t written = 0;
    for (std::size_t at = 0; at < message.size();) {
        const Sequence sequence = read_sequence(message, at);
        const std::string_view piece =
            sequence.valid ? message.substr(at, sequence.length) : replacement_character;
        // The check runs before the copy, so no character is split, and written stays within the
        // capacity minus one; that keeps the terminator write in bounds.
        if (written + piece.size() > max_message_bytes) break;
        std::memcpy(error->message + written, piece.data(), piece.size());
        written += piece.size();
        at += sequence.length;
    }
    error->message[written] = '\0';
}

}  // namespace tarven

extern "C" void tarven_error_init(tarven_error* error) {
    if (error == nullptr) return;
    std::memset(error, 0, sizeof *error);
    error->struct_size = TARVEN_ERROR_SIZE;
}
