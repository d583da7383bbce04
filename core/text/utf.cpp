/*
 * Converts between UTF-8 and UTF-16 in three ways. The strict decoder is one template loop. It
 * stores units when kStore is set and only checks bytes otherwise, with a fast path that takes
 * ASCII runs sixteen bytes at a time (with SSE2), then eight. The lenient decoder has the same
 * shape but takes every sequence's length from its lead byte and checks nothing. The encoder first
 * measures the leading ASCII run, so all-ASCII text is a straight narrowing copy. Mixed text goes
 * through a worst-case buffer that is cut back afterwards.
 */
#include "text/utf.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarven::java {
namespace {

// Continuation bytes have the bit pattern 10xxxxxx.
constexpr bool is_continuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// Writes the surrogate pair of a code point above U+FFFF.
char16_t* put_pair(char16_t* out, std::uint32_t code_point) {
    // For U+1F600 the offset is 0xF600; 0xF600 >> 10 = 0x3D gives D83D, and 0xF600 & 0x3FF = 0x200
    // gives DE00.
    const std::uint32_t offset = code_point - 0x10000u;
    out[0] = static_cast<char16_t>(0xD800u + (offset >> 10));
    out[1] = static_cast<char16_t>(0xDC00u + (offset & 0x3FFu));
    return out + 2;
}

// The caller must keep i below the size. The result is true only for a high surrogate directly
// followed by a low one.
bool starts_pair(std::u16string_view units, std::size_t i) {
    return units[i] >= 0xD800u && units[i] <= 0xDBFFu && i + 1 < units.size() && units[i + 1] >= 0xDC00u &&
           units[i + 1] <= 0xDFFFu;
}

// The strict decoder's one loop. With kStore the units go through `w`, else
// the bytes are only checked. Gives whether the whole text is well-formed;
// `w` ends after the units decoded before the first faulty sequence.
template <bool kStore>
bool decode_strict(std::string_view bytes, char16_t*& w) {
    // Reading through unsigned char makes the comparisons against 0x80 and above hold whatever the
    // signedness of char.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = p[i];
        if (lead < 0x80u) {
#if defined(__SSE2__)
            // Sixteen ASCII bytes at a time while they last.
            while (n - i >= 16) {
                const __m128i bytes16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
                // movemask gathers the top bit of all sixteen bytes. Any set bit means a byte at
                // or above 0x80, so the loop falls back to narrower steps.
                if (_mm_movemask_epi8(bytes16) != 0) break;
                if constexpr (kStore) {
                    // Interleaving with zero widens each byte into a 16-bit unit: bytes 0..7 go to
                    // w[0..7] and bytes 8..15 go to w[8..15].
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(w), _mm_unpacklo_epi8(bytes16, _mm_setzero_si128()));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(w + 8),
                                     _mm_unpackhi_epi8(bytes16, _mm_setzero_si128()));
                    w += 16;
                }
                i += 16;
            }
#endif
            // Eight ASCII bytes at a time while they last.
            std::uint64_t block = 0;
            // The mask tests the top bit of all eight bytes at once. memcpy loads the word without
            // needing alignment.
            while (n - i >= 8 && (std::memcpy(&block, p + i, 8), (block & 0x8080808080808080u) == 0)) {
                if constexpr (kStore) {
                    for (int k = 0; k < 8; ++k) w[k] = p[i + static_cast<std::size_t>(k)];
                    w += 8;
                }
                i += 8;
            }
            // One ASCII byte is taken here. If the next byte is not ASCII, the outer loop sends it
            // to the multibyte branches.
            if (i < n && p[i] < 0x80u) {
                if constexpr (kStore) *w++ = p[i];
                ++i;
            }
        } else if (lead >= 0xC2u && lead <= 0xDFu) {
            // Leads C0 and C1 are excluded by the range because they could only encode values
            // below 0x80.
            if (n - i < 2 || !is_continuation(p[i + 1])) return false;
            if constexpr (kStore) *w++ = static_cast<char16_t>((lead & 0x1Fu) << 6 | (p[i + 1] & 0x3Fu));
            i += 2;
        } else if (lead >= 0xE0u && lead <= 0xEFu) {
            if (n - i < 3 || !is_continuation(p[i + 1]) || !is_continuation(p[i + 2])) return false;
            const std::uint32_t v = (lead & 0x0Fu) << 12 | (p[i + 1] & 0x3Fu) << 6 | (p[i + 2] & 0x3Fu);
            // Values below 0x800 are overlong, and D800..DFFF would be surrogates, so both end the
            // decode.
            if (v < 0x800u || (v >= 0xD800u && v <= 0xDFFFu)) return false;
            if constexpr (kStore) *w++ = static_cast<char16_t>(v);
            i += 3;
        } else if (lead >= 0xF0u && lead <= 0xF4u) {
            if (n - i < 4 || !is_continuation(p[i + 1]) || !is_continuation(p[i + 2]) ||
                !is_continuation(p[i + 3])) {
                return false;
            }
            const std::uint32_t v = (lead & 0x07u) << 18 | (p[i + 1] & 0x3Fu) << 12 |
                                    (p[i + 2] & 0x3Fu) << 6 | (p[i + 3] & 0x3Fu);
            // This rejects overlong four-byte forms and leads such as F4 90 80 80, which decode to
            // 0x110000.
            if (v < 0x10000u || v > 0x10FFFFu) return false;
            if constexpr (kStore) w = put_pair(w, v);
            i += 4;
        } else {
            // This branch is reached by continuation bytes used as a lead, and by C0, C1 and
            // F5..FF.
            return false;
        }
    }
    return true;
}

}  // namespace

// Both decoders size the output to one unit per input byte first, which is
// always enough (four bytes give at most two units), write through a pointer
// and cut the output to what was written.
bool utf8_to_utf16_strict(std::string_view bytes, std::u16string& out) {
    out.resize(bytes.size());
    char16_t* w = out.data();
    const bool ok = decode_strict<true>(bytes, w);
    // On failure this also cuts `out` to the units written before the faulty sequence.
    out.resize(static_cast<std::size_t>(w - out.data()));
    return ok;
}

bool utf8_is_well_formed(std::string_view bytes) {
    // With kStore false every write is compiled out, so the null pointer is never used.
    char16_t* unused = nullptr;
    return decode_strict<false>(bytes, unused);
}

std::u16string utf8_to_utf16(std::string_view bytes) {
    // Each pass of the loop writes at most one unit per byte it consumes, and two units only after
    // four bytes, so n units always suffice.
    std::u16string out(bytes.size(), u'\0');
    char16_t* const begin = out.data();
    char16_t* w = begin;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = p[i];
        if (lead < 0x80u) {
            *w++ = lead;
            i += 1;
        } else if (lead <= 0xDFu) {
            *w++ = static_cast<char16_t>(i + 1 < n ? ((lead & 0x1Fu) << 6 | (p[i + 1] & 0x3Fu)) : (lead & 0x1Fu));
            i += 2;
        } else if (lead <= 0xEFu) {
            std::uint32_t v = lead & 0x0Fu;
            // A sequence cut off by the end of the text shifts in only the bytes that exist.
            for (std::size_t k = 1; k <= 2 && i + k < n; ++k) v = v << 6 | (p[i + k] & 0x3Fu);
            *w++ = static_cast<char16_t>(v);
            i += 3;
        } else {
            std::uint32_t v = lead & 0x07u;
            std::size_t taken = 0;
            for (std::size_t k = 1; k <= 3 && i + k < n; ++k, ++taken) v = v << 6 | (p[i + k] & 0x3Fu);
            // F0 9F 98 80 gives 0x1F600 and so a pair. A truncated sequence, or a value that fits
            // in 16 bits, gives one unit from the low 16 bits.
            if (taken == 3 && v > 0xFFFFu) {
                w = put_pair(w, v);
            } else {
                *w++ = static_cast<char16_t>(v & 0xFFFFu);
            }
            i += 4;
        }
    }
    out.resize(static_cast<std::size_t>(w - begin));
    return out;
}

void append_utf16_as_utf8(std::string& out, std::u16string_view units) {
    const std::size_t n = units.size();
    std::size_t ascii = 0;
    while (ascii < n && units[ascii] < 0x80u) ++ascii;
    if (ascii == n) {
        // Mostly the whole text: a plain narrowing copy.
        const std::size_t old = out.size();
        out.resize(old + n);
        char* w = out.data() + old;
        for (std::size_t i = 0; i < n; ++i) w[i] = static_cast<char>(units[i]);
        return;
    }
    // Three bytes per unit always suffice (a pair of units takes four).
    const std::size_t old = out.size();
    // Two ASCII units followed by three other units reserve old + 2 + 9 bytes.
    out.resize(old + ascii + 3 * (n - ascii));
    char* const start = out.data() + old;
    for (std::size_t i = 0; i < ascii; ++i) start[i] = static_cast<char>(units[i]);
    auto* w = reinterpret_cast<unsigned char*>(start + ascii);
    for (std::size_t i = ascii; i < n; ++i) {
        const std::uint32_t u = units[i];
        if (u < 0x80u) {
            *w++ = static_cast<unsigned char>(u);
        } else if (u < 0x800u) {
            *w++ = static_cast<unsigned char>(0xC0u | u >> 6);
            *w++ = static_cast<unsigned char>(0x80u | (u & 0x3Fu));
        } else if (starts_pair(units, i)) {
            const std::uint32_t c = 0x10000u + ((u - 0xD800u) << 10) + (units[i + 1] - 0xDC00u);
            *w++ = static_cast<unsigned char>(0xF0u | c >> 18);
            *w++ = static_cast<unsigned char>(0x80u | (c >> 12 & 0x3Fu));
            *w++ = static_cast<unsigned char>(0x80u | (c >> 6 & 0x3Fu));
            *w++ = static_cast<unsigned char>(0x80u | (c & 0x3Fu));
            // Skips the low half, which was already encoded with its high partner.
            ++i;
        } else {
            // Any other unit, a lone surrogate included, takes three bytes.
            *w++ = static_cast<unsigned char>(0xE0u | u >> 12);
            *w++ = static_cast<unsigned char>(0x80u | (u >> 6 & 0x3Fu));
            *w++ = static_cast<unsigned char>(0x80u | (u & 0x3Fu));
        }
    }
    // Cuts the reserve back to the bytes actually written, keeping what `out` held before.
    out.resize(static_cast<std::size_t>(reinterpret_cast<char*>(w) - out.data()));
}

std::string utf16_to_utf8(std::u16string_view units) {
    std::string out;
    append_utf16_as_utf8(out, units);
    return out;
}

}  // namespace tarven::java
