// Feeds arbitrary bytes to the JSON reader, decoded the way callers decode
// them (strictly, or leniently when that fails). Checks that only
// JsonParseError escapes and that every string read comes back unchanged
// through the ASCII writer, and every number through its Java text.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "json/json_reader.hpp"
#include "json/json_writer.hpp"
#include "text/number_text.hpp"
#include "text/utf.hpp"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void check_string_round_trip(const std::string& text) {
    std::string written;
    tarven::json_append_string(written, text);
    for (char c : written) check(static_cast<unsigned char>(c) < 0x80);
    const tarven::JsonValue back = tarven::parse_json(tarven::java::utf8_to_utf16(written));
    check(back.kind() == tarven::JsonKind::string && back.text() == text);
}

void check_value(const tarven::JsonValue& value) {
    switch (value.kind()) {
        case tarven::JsonKind::string: check_string_round_trip(value.text()); break;
        case tarven::JsonKind::number:
            if (std::isfinite(value.number())) {
                const auto back = tarven::java::parse_double(tarven::java::format_double(value.number()));
                check(back && std::bit_cast<std::uint64_t>(*back) == std::bit_cast<std::uint64_t>(value.number()));
            }
            break;
        case tarven::JsonKind::array:
            for (const auto& element : value.elements()) check_value(element);
            break;
        case tarven::JsonKind::object:
            for (const auto& member : value.members()) {
                check_string_round_trip(member.key);
                check_value(member.value);
            }
            break;
        default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::u16string units;
    if (!tarven::java::utf8_to_utf16_strict(bytes, units)) units = tarven::java::utf8_to_utf16(bytes);
    try {
        check_value(tarven::parse_json(units));
    } catch (const tarven::JsonParseError& error) {
        check(error.what()[0] != '\0');
    }
    return 0;
}
