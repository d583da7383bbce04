/*
 * Builds the four result shapes by splicing feed or brand-list JSON after fixed ASCII prefixes and
 * appending the closing brace last. Reason texts are written with json_append_string, so they
 * become JSON strings rather than raw text.
 */
#include "ops/changelog_result.hpp"

#include "json/json_writer.hpp"

namespace tarven {

std::string changelog_feed_result(const changelog::ChangelogFeed& feed) {
    return R"({"ok":true,"kind":"feed","feed":)" + changelog::feed_json(feed) + "}";
}

std::string changelog_brands_result(const changelog::ChangelogBrandList& list) {
    return R"({"ok":true,"kind":"brands","brands":)" + changelog::brand_list_json(list) + R"(,"note":null})";
}

std::string changelog_fallback_brands_result(std::string_view reason) {
    std::string json = R"({"ok":true,"kind":"brands","brands":)" +
                       changelog::brand_list_json(changelog::default_brand_list()) + R"(,"note":)";
    // The reason is appended to a fixed lead-in sentence and written as a single JSON string
    // value.
    json_append_string(json, "Changelog brand list unavailable, so only Varro's changelog is shown: " +
                                 std::string(reason));
    return json + "}";
}

std::string changelog_failure_result(std::string_view reason) {
    std::string json = R"({"ok":false,"message":)";
    json_append_string(json, reason);
    return json + "}";
}

}  // namespace tarven
