#include "text/utf.hpp"

#include <cstddef>
#include <cstdint>

namespace tarven::java {
namespace {

constexpr bool is_continuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

void push_pair(std::u16string& out, std::uint32_t code_point) {
    const std::uint32_t offset = code_point - 0x10000u;
    out.push_back(static_cast<char16_t>(0xD800u + (offset >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00u + (offset & 0x3FFu)));
}

}  // namespace

bool utf8_to_utf16_strict(std::string_view bytes, std::u16string& out) {
    out.clear();
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = p[i];
        if (lead < 0x80u) {
            // Runs of ASCII are the common case in JSON and names.
            std::size_t j = i;
            while (j < n && p[j] < 0x80u) ++j;
            const std::size_t old = out.size();
            out.resize(old + (j - i));
            for (std::size_t k = i; k < j; ++k) out[old + (k - i)] = static_cast<char16_t>(p[k]);
            i = j;
            continue;
        }
        if (lead >= 0xC2u && lead <= 0xDFu) {
            if (n - i < 2 || !is_continuation(p[i + 1])) return false;
            out.push_back(static_cast<char16_t>((lead & 0x1Fu) << 6 | (p[i + 1] & 0x3Fu)));
            i += 2;
        } else if (lead >= 0xE0u && lead <= 0xEFu) {
            if (n - i < 3 || !is_continuation(p[i + 1]) || !is_continuation(p[i + 2])) return false;
            const std::uint32_t v = (lead & 0x0Fu) << 12 | (p[i + 1] & 0x3Fu) << 6 | (p[i + 2] & 0x3Fu);
            if (v < 0x800u || (v >= 0xD800u && v <= 0xDFFFu)) return false;
            out.push_back(static_cast<char16_t>(v));
            i += 3;
        } else if (lead >= 0xF0u && lead <= 0xF4u) {
            if (n - i < 4 || !is_continuation(p[i + 1]) || !is_continuation(p[i + 2]) ||
                !is_continuation(p[i + 3])) {
                return false;
            }
            const std::uint32_t v = (lead & 0x07u) << 18 | (p[i + 1] & 0x3Fu) << 12 |
                                    (p[i + 2] & 0x3Fu) << 6 | (p[i + 3] & 0x3Fu);
            if (v < 0x10000u || v > 0x10FFFFu) return false;
            push_pair(out, v);
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

std::u16string utf8_to_utf16(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = p[i];
        if (lead < 0x80u) {
            out.push_back(static_cast<char16_t>(lead));
            i += 1;
        } else if (lead <= 0xDFu) {
            const std::uint32_t v = i + 1 < n ? ((lead & 0x1Fu) << 6 | (p[i + 1] & 0x3Fu)) : (lead & 0x1Fu);
            out.push_back(static_cast<char16_t>(v));
            i += 2;
        } else if (lead <= 0xEFu) {
            std::uint32_t v = lead & 0x0Fu;
            for (std::size_t k = 1; k <= 2 && i + k < n; ++k) v = v << 6 | (p[i + k] & 0x3Fu);
            out.push_back(static_cast<char16_t>(v));
            i += 3;
        } else {
            std::uint32_t v = lead & 0x07u;
            std::size_t taken = 0;
            for (std::size_t k = 1; k <= 3 && i + k < n; ++k, ++taken) v = v << 6 | (p[i + k] & 0x3Fu);
            if (taken == 3 && v > 0xFFFFu) {
                push_pair(out, v);
            } else {
                out.push_back(static_cast<char16_t>(v & 0xFFFFu));
            }
            i += 4;
        }
    }
    return out;
}

void append_utf16_as_utf8(std::string& out, std::u16string_view units) {
    const std::size_t n = units.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t u = units[i];
        if (u < 0x80u) {
            out.push_back(static_cast<char>(u));
        } else if (u < 0x800u) {
            out.push_back(static_cast<char>(0xC0u | u >> 6));
            out.push_back(static_cast<char>(0x80u | (u & 0x3Fu)));
        } else if (u >= 0xD800u && u <= 0xDBFFu && i + 1 < n && units[i + 1] >= 0xDC00u &&
                   units[i + 1] <= 0xDFFFu) {
            const std::uint32_t c = 0x10000u + ((u - 0xD800u) << 10) + (units[i + 1] - 0xDC00u);
            out.push_back(static_cast<char>(0xF0u | c >> 18));
            out.push_back(static_cast<char>(0x80u | (c >> 12 & 0x3Fu)));
            out.push_back(static_cast<char>(0x80u | (c >> 6 & 0x3Fu)));
            out.push_back(static_cast<char>(0x80u | (c & 0x3Fu)));
            ++i;
        } else {
            out.push_back(static_cast<char>(0xE0u | u >> 12));
            out.push_back(static_cast<char>(0x80u | (u >> 6 & 0x3Fu)));
            out.push_back(static_cast<char>(0x80u | (u & 0x3Fu)));
        }
    }
}

std::string utf16_to_utf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    append_utf16_as_utf8(out, units);
    return out;
}

}  // namespace tarven::java
