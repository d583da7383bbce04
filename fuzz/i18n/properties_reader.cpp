// The properties reader takes catalogues that a caller hands in; whatever the
// bytes, it must give a catalogue or PropertiesError and nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "i18n/properties.hpp"
#include "text/utf.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto catalog = tarven::i18n::parse_properties(tarven::java::utf8_to_utf16(bytes));
        for (const auto& [key, value] : catalog) {
            if (key.size() > 3 * size || value.size() > 3 * size) {
                __builtin_trap();  // nothing can grow beyond its escapes' own length
            }
        }
    } catch (const tarven::i18n::PropertiesError&) {
    }
    return 0;
}
