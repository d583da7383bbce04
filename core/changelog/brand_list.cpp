/*
 * Parses, checks and writes out the changelog brand list. parse_brand_list reads the JSON text and
 * requires schema 1 and a non-empty "brands" array. It reads the entries in order with read_brand,
 * which checks each one against the entries already accepted, and finally requires "default" to
 * name one of them. default_brand_list gives the built-in fallback, and brand_list_json writes
 * either kind of list back as JSON.
 */
#include "changelog/brand_list.hpp"

#include <algorithm>

#include "changelog/changelog_error.hpp"
#include "changelog/display_text.hpp"
#include "changelog/document.hpp"
#include "json/json_writer.hpp"
#include "text/trim.hpp"

namespace tarven::changelog {
namespace {

bool is_word_start(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool is_lowercase_word(std::string_view id) {
    if (id.empty() || !is_word_start(id.front())) return false;
    // For example, "a-b_2" passes, while "-ab", "Ab" and the empty string fail.
    return std::all_of(id.begin() + 1, id.end(), [](char c) { return is_word_start(c) || c == '_' || c == '-'; });
}

void check_schema(const JsonValue& document) {
    const JsonValue* schema = json_object_get(document, "schema");
    // The schema must be a JSON number equal to 1, so a missing schema or the string "1" fails.
    if (schema == nullptr || schema->kind() != JsonKind::number || schema->number() != 1.0) {
        throw ChangelogError("The changelog brand list declares schema " + json_to_display_text(schema) +
                             "; this Pelmont Store reads schema 1.");
    }
}

ChangelogBrand read_brand(const JsonValue& entry, const std::vector<ChangelogBrand>& earlier) {
    if (entry.kind() != JsonKind::object) {
        throw ChangelogError("The changelog brand list has an entry that is not an object.");
    }
    // Each member is trimmed before any check, so an id of " x " is both checked and stored as
    // "x".
    ChangelogBrand brand{java::trim(string_member(entry, "id")), java::trim(string_member(entry, "name")),
                         java::trim(string_member(entry, "feed"))};
    if (!is_lowercase_word(brand.id)) {
        throw ChangelogError("The changelog brand list has a brand whose id '" + brand.id +
                             "' is not a lowercase word.");
    }
    if (brand.name.empty()) throw ChangelogError("The changelog brand list gives '" + brand.id + "' no name.");
    if (brand.feed.empty()) throw ChangelogError("The changelog brand list gives '" + brand.id + "' no feed.");
    // Each entry is compared only with those read before it, so the error is raised at the second
    // occurrence of an id.
    const bool repeated = std::any_of(earlier.begin(), earlier.end(),
                                      [&](const ChangelogBrand& other) { return other.id == brand.id; });
    if (repeated) throw ChangelogError("The changelog brand list names '" + brand.id + "' twice.");
    return brand;
}

}  // namespace

ChangelogBrandList parse_brand_list(std::string_view bytes) {
    const JsonValue document = parse_json_text(bytes, "brand list");
    check_schema(document);
    const JsonValue* entries = json_object_get(document, "brands");
    if (entries == nullptr || entries->kind() != JsonKind::array || entries->elements().empty()) {
        throw ChangelogError("The changelog brand list has no 'brands'.");
    }
    ChangelogBrandList list;
    list.from_index = true;
    // The argument is evaluated before push_back runs, so read_brand sees only the entries already
    // accepted.
    for (const JsonValue& entry : entries->elements()) list.brands.push_back(read_brand(entry, list.brands));
    // "default" is read once all brands are in, so it is checked against the full list. Because no
    // id can be empty, an empty default always fails.
    list.default_id = java::trim(string_member(document, "default"));
    const bool known = std::any_of(list.brands.begin(), list.brands.end(),
                                   [&](const ChangelogBrand& brand) { return brand.id == list.default_id; });
    if (!known) {
        throw ChangelogError("The changelog brand list's default '" + list.default_id + "' is not one of its brands.");
    }
    return list;
}

ChangelogBrandList default_brand_list() {
    // from_index false marks the list as built in. Its single feed, "changelog_feed/{lang}.json",
    // makes resolve_feed_address give the same address as feed_address.
    return ChangelogBrandList{false, "varro", {ChangelogBrand{"varro", "Varro", "changelog_feed/{lang}.json"}}};
}

std::string brand_list_json(const ChangelogBrandList& list) {
    std::string out = "{";
    json_append_bool_member(out, "from_index", list.from_index);
    out.push_back(',');
    json_append_string_member(out, "default", list.default_id);
    out.push_back(',');
    json_append_key(out, "brands");
    out.push_back('[');
    const char* separator = "";
    // Brands are written in list order, with their strings as stored.
    for (const ChangelogBrand& brand : list.brands) {
        out += separator;
        out.push_back('{');
        json_append_string_member(out, "id", brand.id);
        out.push_back(',');
        json_append_string_member(out, "name", brand.name);
        out.push_back(',');
        json_append_string_member(out, "feed", brand.feed);
        out.push_back('}');
        separator = ",";
    }
    out += "]}";
    return out;
}

}  // namespace tarven::changelog
