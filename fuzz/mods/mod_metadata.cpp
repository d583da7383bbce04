// Feeds arbitrary bytes through what the mods-folder scan does with a jar's
// fabric.mod.json: lenient decoding, the JSON reader and the "breaks" test.
// Decoding must never fail and must read back its own encoding unchanged; the
// reader may refuse only with its own error.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "json/json_reader.hpp"
#include "mods/lenient_utf8.hpp"
#include "mods/mod_jar.hpp"
#include "text/utf.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string units = tarven::inst::utf8_to_utf16_lenient(bytes);
    if (units.size() > bytes.size()) std::abort();
    // Lenient output never holds a lone surrogate, so it survives a round trip.
    if (tarven::inst::utf8_to_utf16_lenient(tarven::java::utf16_to_utf8(units)) != units) std::abort();
    try {
        const tarven::JsonValue metadata = tarven::parse_json_object(units);
        if (const tarven::JsonValue* breaks = tarven::json_object_get(metadata, "breaks")) {
            for (const tarven::JsonMember& member : breaks->members()) {
                (void)tarven::inst::breaks_any_version(member.value);
            }
        }
    } catch (const tarven::JsonParseError&) {
    }
    return 0;
}
