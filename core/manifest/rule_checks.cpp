/*
 * Validators that each trim their text, throw RuleError with a sentence starting with the dotted
 * field name when the rule fails, and return the trimmed text.
 */
#include "manifest/rule_checks.hpp"

#include "manifest/errors.hpp"
#include "manifest/text_rules.hpp"
#include "text/trim.hpp"
#include "uri/uri_parts.hpp"

namespace tarven {

std::string check_not_blank(std::string_view text, std::string_view name) {
    if (java::is_blank(text)) throw RuleError(join_text(name, " must not be blank"));
    return java::trim(text);
}

std::string check_https(std::string_view text, std::string_view name) {
    std::string trimmed = check_not_blank(text, name);
    // This sentence leaves out the offending value; check_https_quoted runs the same check with
    // the value quoted.
    if (!java::is_https_uri(trimmed)) throw RuleError(join_text(name, " must be an absolute https:// address"));
    return trimmed;
}

std::string check_https_quoted(std::string_view text, std::string_view name) {
    std::string trimmed = check_not_blank(text, name);
    if (!java::is_https_uri(trimmed)) {
        throw RuleError(std::string(name) + " must be an absolute https:// address (was " + quote_text(text) + ")");
    }
    return trimmed;
}

std::string check_jar_name(std::string_view text, std::string_view name) {
    std::string trimmed = check_not_blank(text, name);
    // The untrimmed value is quoted in the message, so surrounding spaces stay visible.
    if (!is_plain_file_name(trimmed) || !ends_with_ignore_case(trimmed, ".jar")) {
        throw RuleError(std::string(name) + " must be a plain .jar file name (was " + quote_text(text) + ")");
    }
    return trimmed;
}

// No blank check first: an empty or blank text simply fails the 64-digit length test.
std::string check_sha256(std::string_view text, std::string_view name) {
    std::string trimmed = java::trim(text);
    // Hex letter case is kept here; callers that need lower case convert afterwards.
    if (!is_hex_of_length(trimmed, 64)) {
        throw RuleError(std::string(name) + " must be a 64-character hex SHA-256 (was " + quote_text(text) + ")");
    }
    return trimmed;
}

void check_not_negative(std::int64_t n, std::string_view name) {
    if (n < 0) throw RuleError(std::string(name) + " must not be negative (was " + std::to_string(n) + ")");
}

}  // namespace tarven
