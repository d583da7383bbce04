/*
 * Reads required and optional fields out of a parsed manifest object. Each absence or wrong type
 * in a required field becomes a ManifestError that quotes the field's path. Every lookup goes
 * through json_object_get with field_key(path), so a member whose value is null counts as missing.
 * The checks stack: require_text adds a blank test to require_string, and require_sha256 adds a
 * hex test to require_text. The numeric readers share one lookup that demands a number.
 */
#include "manifest/accessors.hpp"

#include <cmath>

#include "json/json_value.hpp"
#include "manifest/errors.hpp"
#include "manifest/json_kinds.hpp"
#include "manifest/text_rules.hpp"
#include "text/number_text.hpp"
#include "text/trim.hpp"

namespace tarven {
namespace {

using manifest_detail::is_number;
using manifest_detail::is_string;

const JsonValue* member_at(const JsonValue& object, std::string_view path) {
    return json_object_get(object, field_key(path));
}

[[noreturn]] void throw_missing(std::string_view path) {
    throw ManifestError(prefix_text("Manifest is missing required field ", quote_text(path)));
}

[[noreturn]] void throw_missing_number(std::string_view path) {
    throw ManifestError(prefix_text("Manifest is missing required numeric field ", quote_text(path)));
}

const JsonValue& require_number_member(const JsonValue& object, std::string_view path) {
    const JsonValue* member = member_at(object, path);
    if (member == nullptr || !is_number(*member)) throw_missing_number(path);
    return *member;
}

}  // namespace

std::string require_string(const JsonValue& object, std::string_view path) {
    const JsonValue* member = member_at(object, path);
    if (member == nullptr || !is_string(*member)) throw_missing(path);
    return std::string(member->text());
}

std::string require_text(const JsonValue& object, std::string_view path) {
    std::string text = require_string(object, path);
    if (java::is_blank(text)) throw_missing(path);
    return text;
}

std::string require_sha256(const JsonValue& object, std::string_view path) {
    std::string text = require_text(object, path);
    // Blank text has already failed as missing, so this refuses only non-blank text that is not 64
    // hex characters. The message echoes the offending text.
    if (!is_hex_of_length(text, 64)) {
        throw ManifestError("Manifest field " + quote_text(path) +
                            " is not a valid 64-character hex SHA-256 string: " + text);
    }
    return text;
}

std::int64_t require_size(const JsonValue& object, std::string_view path) {
    // Any number passes the lookup and is converted by java::double_to_long. Only a negative
    // result is refused, so a fraction is no error here, unlike in require_integer.
    const std::int64_t size = java::double_to_long(require_number_member(object, path).number());
    if (size < 0) {
        throw ManifestError("Manifest field " + quote_text(path) + " must not be negative (was " +
                            std::to_string(size) + ")");
    }
    return size;
}

std::int64_t require_integer(const JsonValue& object, std::string_view path) {
    const double number = require_number_member(object, path).number();
    // NaN and infinity fail the finiteness test, for example 1e400, which reads as +infinity. 2.5
    // fails the trunc test, while 3.0 passes and becomes 3.
    if (!std::isfinite(number) || std::trunc(number) != number) {
        throw ManifestError("Manifest field " + quote_text(path) + " must be a whole number (was " +
                            java::format_double(number) + ")");
    }
    return java::double_to_long(number);
}

java::LocalDate require_date(const JsonValue& object, std::string_view path) {
    const std::string text = require_string(object, path);
    const std::optional<java::LocalDate> date = parse_date_text(text);
    if (!date) {
        throw ManifestError(std::string(path) + " must be an ISO date such as 2026-10-16 (was " +
                            quote_text(text) + ")");
    }
    return *date;
}

std::optional<std::string> optional_string(const JsonValue& object, std::string_view path) {
    const JsonValue* member = member_at(object, path);
    if (member == nullptr) return std::nullopt;
    // A present value of the wrong type throws here, while optional_text returns nullopt for the
    // same input.
    if (!is_string(*member)) {
        throw ManifestError("Manifest field " + quote_text(path) + " must be a string when present");
    }
    return std::string(member->text());
}

std::optional<std::string> optional_text(const JsonValue& object, std::string_view path) {
    const JsonValue* member = member_at(object, path);
    // Never throws: an absent, null, non-string or blank member reads as nullopt.
    if (member == nullptr || !is_string(*member) || java::is_blank(member->text())) return std::nullopt;
    return std::string(member->text());
}

}  // namespace tarven
