/*
 * Reads a jar's fabric.mod.json and pulls out its id, version and every-version breaks.
 * read_metadata turns every reading or parsing failure into an absent value. read_jar_mod_identity
 * and read_jar_breaks each make that absence their own empty answer.
 */
#include "mods/mod_jar.hpp"

#include <algorithm>
#include <exception>

#include "json/json_reader.hpp"
#include "mods/lenient_utf8.hpp"
#include "text/trim.hpp"
#include "zip/zip_archive.hpp"

namespace tarven::inst {
namespace {

// The parsed metadata object, or none for a jar without one or with anything
// unreadable in the way.
std::optional<JsonValue> read_metadata(const Fs& fs, std::string_view jar) noexcept {
    try {
        const std::string bytes = read_fabric_mod_json(fs, jar);
        // A missing entry and an empty file both end here, before any parsing.
        if (bytes.empty()) return std::nullopt;
        return parse_json_object(utf8_to_utf16_lenient(bytes));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The member's trimmed text when it is a string that is not blank.
std::optional<std::string> usable_text(const JsonValue& object, std::string_view member) {
    const JsonValue* value = json_object_get(object, member);
    // A number, object or other non-string member counts as absent, as does a blank string.
    if (value == nullptr || value->kind() != JsonKind::string || java::is_blank(value->text())) {
        return std::nullopt;
    }
    return java::trim(value->text());
}

}  // namespace

std::string read_fabric_mod_json(const Fs& fs, std::string_view jar) {
    const ZipArchive archive(fs, jar);
    const ZipEntry* entry = archive.find("fabric.mod.json");
    if (entry == nullptr) return {};
    return archive.read_all(*entry, kFabricModJsonMaxBytes);
}

std::optional<ModIdentity> read_jar_mod_identity(const Fs& fs, std::string_view jar) {
    // read_metadata does not throw, so this guard covers what follows, such as running out of
    // memory while copying texts.
    try {
        const std::optional<JsonValue> metadata = read_metadata(fs, jar);
        if (!metadata) return std::nullopt;
        std::optional<std::string> id = usable_text(*metadata, "id");
        if (!id) return std::nullopt;
        // An id alone is enough; the version may be absent.
        return ModIdentity{std::move(*id), usable_text(*metadata, "version")};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

BreaksSet read_jar_breaks(const Fs& fs, std::string_view jar) {
    try {
        const std::optional<JsonValue> metadata = read_metadata(fs, jar);
        if (!metadata) return {};
        const JsonValue* breaks = json_object_get(*metadata, "breaks");
        if (breaks == nullptr || breaks->kind() != JsonKind::object) return {};
        BreaksSet broken;
        for (const JsonMember& member : breaks->members()) {
            // Keys are trimmed before insertion, so "a" and " a " become one entry of the set.
            if (!java::is_blank(member.key) && breaks_any_version(member.value)) {
                broken.insert(java::trim(member.key));
            }
        }
        return broken;
    } catch (const std::exception&) {
        return {};
    }
}

bool breaks_any_version(const JsonValue& value) {
    // The reader caps nesting, which bounds this recursion.
    if (value.kind() == JsonKind::string) return java::trim(value.text()) == "*";
    if (value.kind() == JsonKind::array) {
        return std::any_of(value.elements().begin(), value.elements().end(),
                           [](const JsonValue& element) { return breaks_any_version(element); });
    }
    // Numbers, objects, booleans and null never mean every version, while ["1.0", ["*"]] does
    // through its nested array.
    return false;
}

}  // namespace tarven::inst
