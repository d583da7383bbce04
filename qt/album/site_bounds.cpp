/*
 * Weighs JSON text in one pass without parsing it, so the caller can refuse a file before the JSON
 * reader spends time on it. Each string, each opening bracket and each run of word characters
 * counts as one value. A bracket counts as filled when the first non-space byte after it is not
 * its own closing bracket, so "[ ]" is empty and "[1]" is filled.
 */
#include "qt/album/site_bounds.hpp"

namespace tarven::qt::album {
namespace {

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The characters that continue a number or a literal (true, false, null).
bool isWordPart(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-' || c == '+' || c == '.' || c == 'E';
}

}  // namespace

JsonWeight weighJson(QByteArrayView json, const JsonWeight& limit) {
    const qsizetype size = json.size();
    JsonWeight weight;
    for (qsizetype at = 0; at < size; ++at) {
        // The test runs before each byte, so counting stops just after a count first passes its
        // limit.
        if (weight.values > limit.values || weight.filledContainers > limit.filledContainers) break;
        const char c = json[at];
        if (c == '"') {
            ++weight.values;
            // To the closing quote; an escaped character never closes.
            for (++at; at < size && json[at] != '"'; ++at) {
                // Skipping the byte after a backslash keeps \" inside the string.
                if (json[at] == '\\') ++at;
            }
        } else if (c == '[' || c == '{') {
            ++weight.values;
            const char close = c == '[' ? ']' : '}';
            qsizetype next = at + 1;
            while (next < size && isJsonSpace(json[next])) ++next;
            if (next < size && json[next] != close) ++weight.filledContainers;
        } else if (isWordPart(c)) {
            ++weight.values;
            while (at + 1 < size && isWordPart(json[at + 1])) ++at;
        }
    }
    return weight;
}

}  // namespace tarven::qt::album
