#include "album/site_bounds.hpp"

namespace tarven::qt::album {
namespace {

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

qsizetype countFilledContainers(QByteArrayView json, qsizetype limit) {
    const qsizetype size = json.size();
    qsizetype filled = 0;
    for (qsizetype at = 0; at < size && filled <= limit; ++at) {
        const char c = json[at];
        if (c == '"') {
            // To the closing quote; an escaped character never closes.
            for (++at; at < size && json[at] != '"'; ++at) {
                if (json[at] == '\\') ++at;
            }
            continue;
        }
        if (c != '[' && c != '{') continue;
        const char close = c == '[' ? ']' : '}';
        qsizetype next = at + 1;
        while (next < size && isJsonSpace(json[next])) ++next;
        if (next < size && json[next] != close) ++filled;
    }
    return filled;
}

}  // namespace tarven::qt::album
