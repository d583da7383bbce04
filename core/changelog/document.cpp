/*
 * Turns a release-notes document's bytes into one JSON object, rewording any JSON reader failure
 * as a ChangelogError that names the document.
 */
#include "changelog/document.hpp"

#include <string>

#include "changelog/changelog_error.hpp"
#include "json/json_parse_error.hpp"
#include "json/json_reader.hpp"
#include "text/utf.hpp"

namespace tarven::changelog {

JsonValue parse_json_text(std::string_view bytes, std::string_view noun) {
    std::u16string units;
    if (!java::utf8_to_utf16_strict(bytes, units)) units = java::utf8_to_utf16(bytes);
    try {
        return parse_json_object(units);
    } catch (const JsonParseError& error) {
        // Falls back to what() when the error carries no detail text.
        const std::string reason = error.detail.empty() ? std::string(error.what()) : error.detail;
        throw ChangelogError("The changelog " + std::string(noun) + " is not valid JSON (" + reason + ").");
    }
}

}  // namespace tarven::changelog
