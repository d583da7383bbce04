// A short run of the core: reads a small JSON document and writes it back
// through the core's JSON reader, number text and ASCII string writer.
#include <cstdio>
#include <string>
#include <string_view>

#include "json/json_reader.hpp"
#include "json/json_writer.hpp"
#include "text/number_text.hpp"
#include "text/utf.hpp"

int main() {
    constexpr std::string_view document = R"({"name":"Pelmont","version":0.9,"languages":13,"greeting":"Grüß dich"})";
    try {
        std::u16string units;
        if (!tarven::java::utf8_to_utf16_strict(document, units)) {
            std::fputs("tarven core smoke: the built-in document is not UTF-8\n", stderr);
            return 1;
        }
        const tarven::JsonValue value = tarven::parse_json_object(units);
        std::string out = "{";
        for (const tarven::JsonMember& member : value.members()) {
            if (out.size() > 1) out.push_back(',');
            tarven::json_append_key(out, member.key);
            if (member.value.kind() == tarven::JsonKind::number) {
                out += tarven::java::format_double(member.value.number());
            } else {
                tarven::json_append_string(out, member.value.text());
            }
        }
        out.push_back('}');
        std::printf("tarven core smoke: ok %s\n", out.c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarven core smoke: %s\n", error.what());
        return 1;
    }
}
