/*
 * Turns host-supplied bytes into a message catalogue: strict UTF-8 is decoded into UTF-16 units
 * and parsed as properties. Either failure surfaces as std::invalid_argument prefixed with the
 * bundle name.
 */
#include "entries/properties_bundle.hpp"

#include <stdexcept>
#include <string>

#include "text/utf.hpp"

namespace tarven {

i18n::MessageCatalog load_properties_bundle(std::string_view bytes, std::string_view name) {
    std::u16string units;
    if (!java::utf8_to_utf16_strict(bytes, units)) {
        throw std::invalid_argument(std::string(name) + " is not valid UTF-8");
    }
    try {
        return i18n::parse_properties(units);
    } catch (const i18n::PropertiesError& error) {
        throw std::invalid_argument(std::string(name) + ": " + error.what());
    }
}

}  // namespace tarven
