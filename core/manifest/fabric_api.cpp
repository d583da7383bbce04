/*
 * Validates the fabric_api block's members once the reader has pulled them out of the JSON, and
 * separately collects the block's optional source facts without ever failing. The reader calls
 * read_fabric_api_block first, which throws RuleError at the first broken rule. It then attaches
 * the result of read_fabric_api_source to the returned info.
 */
#include "manifest/fabric_api.hpp"

#include "manifest/errors.hpp"
#include "manifest/json_kinds.hpp"
#include "manifest/rule_checks.hpp"
#include "manifest/text_rules.hpp"
#include "text/trim.hpp"

namespace tarven {
namespace {

// Empty when the member is missing, not a string, or blank; otherwise the text exactly as written,
// untrimmed.
std::optional<std::string> source_text(const JsonValue& block, std::string_view key) {
    const JsonValue* member = json_object_get(block, key);
    if (member == nullptr || !manifest_detail::is_string(*member) || java::is_blank(member->text())) {
        return std::nullopt;
    }
    return std::string(member->text());
}

}  // namespace

FabricApiInfo read_fabric_api_block(std::string_view mod_id, std::string_view latest,
                                    std::string_view download_url, std::string_view file_name,
                                    std::int64_t file_size, std::string_view sha256,
                                    const std::optional<std::string>& sha512) {
    FabricApiInfo info;
    // Compared after trimming, so " fabric-api " passes and the stored id is the fixed literal;
    // the error message quotes the value untrimmed.
    if (java::trim(mod_id) != "fabric-api") {
        throw RuleError(prefix_text("fabric_api.mod_id must be \"fabric-api\" (was ", mod_id) + ")");
    }
    info.mod_id = "fabric-api";
    info.latest = check_not_blank(latest, "fabric_api.latest");
    info.download_url = check_https_quoted(download_url, "fabric_api.download_url");
    info.file_name = check_jar_name(file_name, "fabric_api.file_name");
    // Stricter than check_not_negative: a size of zero is refused too.
    if (file_size <= 0) {
        throw RuleError("fabric_api.file_size must be above zero (was " + std::to_string(file_size) + ")");
    }
    info.file_size = file_size;
    info.sha256 = java::ascii_lower(check_sha256(sha256, "fabric_api.sha256"));
    if (sha512) {
        const std::string trimmed = java::trim(*sha512);
        // The trimmed text must be exactly 128 hex digits; it is then stored lower-cased, the same
        // way sha256 is.
        if (!is_hex_of_length(trimmed, 128)) {
            throw RuleError("fabric_api.sha512 must be a 128-character hex SHA-512 when present (was " +
                            quote_text(*sha512) + ")");
        }
        info.sha512 = java::ascii_lower(trimmed);
    }
    return info;
}

FabricApiSource read_fabric_api_source(const JsonValue& block) {
    FabricApiSource facts;
    facts.source = source_text(block, "source");
    facts.project_url = source_text(block, "project_url");
    facts.license = source_text(block, "license");
    const JsonValue* hosted = json_object_get(block, "hosted_by_tarven");
    if (hosted != nullptr && manifest_detail::is_bool(*hosted)) facts.hosted_by_tarven = hosted->boolean();
    return facts;
}

}  // namespace tarven
