// Reads JSON text, given as UTF-16 units or as well-formed UTF-8 bytes, into a
// JsonValue. Differences from RFC 8259: Java whitespace between tokens, raw
// control characters allowed in strings, a sign allowed in a \u escape,
// Unicode digits scanned in numbers (and then refused by the number rules),
// nesting limited to depth 1024, and a repeated key replacing the earlier
// value in the earlier place. Failures throw JsonParseError with positions
// counted in UTF-16 units from 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "json/json_parse_error.hpp"
#include "json/json_value.hpp"

namespace tarven {

// The reader's input; `units` is not owned.
struct JsonCursor {
    std::uint64_t count = 0;
    const char16_t* units = nullptr;
    std::uint64_t pos = 0;
};

// The deepest value depth read; one level deeper fails.
inline constexpr std::int32_t kJsonMaxDepth = 1024;

// A whole text holding one JSON object.
JsonValue parse_json_object(std::u16string_view units);

// A whole text holding one JSON value of any kind.
JsonValue parse_json(std::u16string_view units);

// The same two readers over UTF-8 bytes, which must be well-formed (see
// java::utf8_is_well_formed): what they accept, give and throw is exactly
// what the readers above do for the same text decoded to UTF-16, positions
// included, without holding the text twice.
JsonValue parse_json_object_utf8(std::string_view bytes);
JsonValue parse_json_utf8(std::string_view bytes);

// The same two readers for bytes of unknown origin: none when the bytes are
// not well-formed UTF-8 or the reader throws JsonParseError.
std::optional<JsonValue> try_parse_json_object_utf8(std::string_view bytes);
std::optional<JsonValue> try_parse_json_utf8(std::string_view bytes);

}  // namespace tarven
