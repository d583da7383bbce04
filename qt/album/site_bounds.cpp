#include "album/site_bounds.hpp"

namespace tarven::qt::album {
namespace {

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

qsizetype countFilledContainers(QByteArrayView json, qsizetype limit) {
    const char* const end = json.data() + json.size();
    qsizetype filled = 0;
    for (const char* at = json.data(); at < end && filled <= limit; ++at) {
        if (*at == '"') {
            for (++at; at < end && *at != '"'; ++at) {
                if (*at == '\\') ++at;
            }
            continue;
        }
        if (*at != '[' && *at != '{') continue;
        const char close = *at == '[' ? ']' : '}';
        const char* next = at + 1;
        while (next < end && isJsonSpace(*next)) ++next;
        if (next < end && *next != close) ++filled;
    }
    return filled;
}

}  // namespace tarven::qt::album
