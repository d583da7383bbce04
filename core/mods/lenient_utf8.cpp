/*
 * Decodes UTF-8 into UTF-16 one sequence at a time. read_lead classifies a lead byte and bounds
 * the first continuation byte, the main loop checks and gathers continuation bits, and
 * append_code_point emits one unit or a surrogate pair.
 */
#include "mods/lenient_utf8.hpp"

#include <cstdint>

namespace tarven::inst {
namespace {

constexpr char16_t replacement = 0xFFFD;

void append_code_point(std::u16string& out, std::uint32_t code_point) {
    if (code_point < 0x10000) {
        out.push_back(static_cast<char16_t>(code_point));
        return;
    }
    code_point -= 0x10000;
    // Example: U+1F600 less 0x10000 is 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 =
    // 0xDE00.
    out.push_back(static_cast<char16_t>(0xD800 + (code_point >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (code_point & 0x3FF)));
}

// How a lead byte continues: the count of continuation bytes and the range the
// first of them must lie in (the later ones are always 80..BF). The narrow
// ranges shut out overlong forms, surrogates and values above U+10FFFF.
struct Lead {
    int continuations = 0;
    std::uint8_t first_low = 0x80;
    std::uint8_t first_high = 0xBF;
    // The lead byte's payload bits, to which each continuation appends six more.
    std::uint32_t bits = 0;
};

bool read_lead(std::uint8_t byte, Lead& lead) {
    if (byte >= 0xC2 && byte <= 0xDF) {
        lead = {1, 0x80, 0xBF, byte & 0x1Fu};
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        // E0 must be followed by A0..BF to shut out overlong forms, and ED by 80..9F to shut out
        // surrogates.
        lead = {2, byte == 0xE0 ? std::uint8_t{0xA0} : std::uint8_t{0x80},
                byte == 0xED ? std::uint8_t{0x9F} : std::uint8_t{0xBF}, byte & 0x0Fu};
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        lead = {3, byte == 0xF0 ? std::uint8_t{0x90} : std::uint8_t{0x80},
                byte == 0xF4 ? std::uint8_t{0x8F} : std::uint8_t{0xBF}, byte & 0x07u};
    } else {
        // C0, C1, F5..FF and a stray continuation byte 80..BF are not leads, and each gives its
        // own U+FFFD.
        return false;
    }
    return true;
}

}  // namespace

std::u16string utf8_to_utf16_lenient(std::string_view bytes) {
    std::u16string out;
    // No sequence yields more units than it has bytes, so the input size is an upper bound.
    out.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto byte = static_cast<std::uint8_t>(bytes[at]);
        if (byte < 0x80) {
            out.push_back(byte);
            ++at;
            continue;
        }
        Lead lead;
        if (!read_lead(byte, lead)) {
            out.push_back(replacement);
            ++at;
            continue;
        }
        std::size_t next = at + 1;
        std::uint32_t code_point = lead.bits;
        bool complete = true;
        for (int k = 0; k < lead.continuations; ++k, ++next) {
            const std::uint8_t low = k == 0 ? lead.first_low : 0x80;
            const std::uint8_t high = k == 0 ? lead.first_high : 0xBF;
            if (next >= bytes.size()) {
                complete = false;
                break;
            }
            const auto continuation = static_cast<std::uint8_t>(bytes[next]);
            if (continuation < low || continuation > high) {
                complete = false;
                break;
            }
            code_point = (code_point << 6) | (continuation & 0x3Fu);
        }
        if (complete) {
            append_code_point(out, code_point);
        } else {
            out.push_back(replacement);
        }
        // On a break, `next` still indexes the offending byte because the loop's increment is
        // skipped. For example, E2 82 41 gives U+FFFD, then "A".
        at = next;
    }
    return out;
}

}  // namespace tarven::inst
