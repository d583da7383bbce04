/*
 * Turns raw bytes into well-formed UTF-8, putting U+FFFD in place of each malformed sequence. The
 * loop walks the input by lead byte and copies valid sequences unchanged. On an error it moves
 * past the longest prefix that could still have started a valid sequence, so one bad sequence
 * gives one replacement and the byte after it is examined afresh.
 */
#include "agentpackage/utf8_replacing.hpp"

namespace tarven::inst::agentpackage {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool is_continuation(unsigned b) noexcept { return (b & 0xC0) == 0x80; }

// The second byte of a three-byte sequence: a continuation, and not one that
// would make the form overlong after E0.
bool valid_second_of_3(unsigned lead, unsigned b) noexcept {
    // After E0 the second byte must be A0 or more, because E0 80..9F would encode code points
    // below U+0800, which fit in two bytes.
    return is_continuation(b) && !(lead == 0xE0 && b < 0xA0);
}

// The second byte of a four-byte sequence, range-checked after F0 and F4.
bool valid_second_of_4(unsigned lead, unsigned b) noexcept {
    if (!is_continuation(b)) return false;
    // After F0 the second byte must be 90 or more, so the value reaches U+10000. After F4 it may
    // be at most 8F, so the value stays within U+10FFFF.
    if (lead == 0xF0) return b >= 0x90;
    if (lead == 0xF4) return b <= 0x8F;
    return true;
}

}  // namespace

std::string decode_utf8_replacing(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    const std::size_t size = bytes.size();
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::size_t i = 0;
    while (i < size) {
        const unsigned lead = at(i);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            if (i + 1 < size && is_continuation(at(i + 1))) {
                out.append(bytes.substr(i, 2));
                i += 2;
            } else {
                out += kReplacement;
                ++i;
            }
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            if (i + 2 < size) {
                const unsigned b2 = at(i + 1);
                const unsigned b3 = at(i + 2);
                if (valid_second_of_3(lead, b2) && is_continuation(b3)) {
                    // A well-formed surrogate is still no character.
                    if (lead == 0xED && b2 >= 0xA0) {
                        out += kReplacement;
                    } else {
                        out.append(bytes.substr(i, 3));
                    }
                    i += 3;
                } else {
                    out += kReplacement;
                    // A valid second byte means the first two bytes were a good prefix, so both
                    // are skipped. For example E2 82 41 gives one U+FFFD and then 'A'.
                    i += valid_second_of_3(lead, b2) ? 2 : 1;
                }
            } else {
                out += kReplacement;
                // Fewer than three bytes remain here. If the next byte cannot continue the
                // sequence, only the lead is dropped. Otherwise what is left is one truncated
                // sequence, and decoding ends with a single replacement.
                if (i + 1 < size && !valid_second_of_3(lead, at(i + 1))) {
                    ++i;
                } else {
                    break;
                }
            }
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            if (i + 3 < size) {
                const unsigned b2 = at(i + 1);
                const unsigned b3 = at(i + 2);
                const unsigned b4 = at(i + 3);
                if (valid_second_of_4(lead, b2) && is_continuation(b3) && is_continuation(b4)) {
                    out.append(bytes.substr(i, 4));
                    i += 4;
                } else {
                    out += kReplacement;
                    // A bad second byte drops only the lead. A good second byte with a bad third
                    // skips two bytes, and a bad fourth skips three. For example F0 90 80 41 gives
                    // U+FFFD and then 'A'.
                    if (!valid_second_of_4(lead, b2)) {
                        i += 1;
                    } else {
                        i += is_continuation(b3) ? 3 : 2;
                    }
                }
            } else {
                out += kReplacement;
                // At most three bytes remain here. Decoding skips to the first byte that breaks
                // the prefix. If every byte present fits, the tail is one truncated sequence and
                // ends the output.
                if (i + 1 < size && !valid_second_of_4(lead, at(i + 1))) {
                    ++i;
                } else if (i + 2 < size && !is_continuation(at(i + 2))) {
                    i += 2;
                } else {
                    break;
                }
            }
        } else {
            // Continuation bytes 80..BF with no lead, C0, C1 and F5..FF each become one
            // replacement.
            out += kReplacement;
            ++i;
        }
    }
    return out;
}

}  // namespace tarven::inst::agentpackage
