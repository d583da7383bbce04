// Feeds arbitrary bytes to the JSON reader, decoded the way callers decode
// them (strictly, or leniently when that fails). Checks that only
// JsonParseError escapes and that every string read comes back unchanged
// through the ASCII writer, and every number through its Java text. Well-formed
// bytes also go to the UTF-8 reader, which must give the same value or the
// same failure.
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

void check_string_round_trip(std::string_view text) {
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

bool same_value(const tarven::JsonValue& a, const tarven::JsonValue& b) {
    if (a.kind() != b.kind() || a.boolean() != b.boolean() || a.text() != b.text() ||
        std::bit_cast<std::uint64_t>(a.number()) != std::bit_cast<std::uint64_t>(b.number()) ||
        a.elements().size() != b.elements().size() || a.members().size() != b.members().size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.elements().size(); ++i) {
        if (!same_value(a.elements()[i], b.elements()[i])) return false;
    }
    for (std::size_t i = 0; i < a.members().size(); ++i) {
        if (a.members()[i].key != b.members()[i].key) return false;
        if (!same_value(a.members()[i].value, b.members()[i].value)) return false;
    }
    return true;
}

// The UTF-8 reader against the UTF-16 one on the same text.
void check_utf8_reader(std::string_view bytes, const std::u16string& units) {
    std::string expected_failure;
    std::string actual_failure;
    tarven::JsonValue expected;
    tarven::JsonValue actual;
    try {
        expected = tarven::parse_json(units);
    } catch (const tarven::JsonParseError& error) {
        expected_failure = std::string(error.what()) + "|" + error.detail;
    }
    try {
        actual = tarven::parse_json_utf8(bytes);
    } catch (const tarven::JsonParseError& error) {
        actual_failure = std::string(error.what()) + "|" + error.detail;
    }
    check(expected_failure == actual_failure);
    check(same_value(expected, actual));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::u16string units;
    if (tarven::java::utf8_to_utf16_strict(bytes, units)) {
        check_utf8_reader(bytes, units);
    } else {
        units = tarven::java::utf8_to_utf16(bytes);
    }
    try {
        check_value(tarven::parse_json(units));
    } catch (const tarven::JsonParseError& error) {
        check(error.what()[0] != '\0');
    }
    return 0;
}
