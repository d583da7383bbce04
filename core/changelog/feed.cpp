/*
 * Builds a ChangelogFeed from a feed document and checks it against a brand. parse_feed reads the
 * JSON object, then walks groups, each group's releases and each release's sections through
 * for_each_object_in, which passes over anything that is not an object inside an array. It then
 * fills the feed's top-level texts. count_releases drives parse_feed's emptiness check and also
 * supplies feed_json's count, while check_feed_brand is a separate step run on an already parsed
 * feed.
 */
#include "changelog/feed.hpp"

#include "changelog/changelog_error.hpp"
#include "changelog/display_text.hpp"
#include "changelog/document.hpp"
#include "text/trim.hpp"

namespace tarven::changelog {
namespace {

// The elements of the member `name` that are objects, when that member is an array.
template <typename Read>
void for_each_object_in(const JsonValue& parent, std::string_view name, Read read) {
    const JsonValue* list = json_object_get(parent, name);
    if (list == nullptr || list->kind() != JsonKind::array) return;
    for (const JsonValue& element : list->elements()) {
        if (element.kind() == JsonKind::object) read(element);
    }
}

std::vector<std::string> read_items(const JsonValue& section) {
    std::vector<std::string> items;
    const JsonValue* list = json_object_get(section, "items");
    if (list == nullptr || list->kind() != JsonKind::array) return items;
    for (const JsonValue& element : list->elements()) {
        // Only nulls are dropped: an item of any other kind is kept as its display text, so the
        // number 2 becomes the item "2.0".
        if (element.kind() != JsonKind::null) items.push_back(json_to_display_text(element));
    }
    return items;
}

Release read_release(const JsonValue& object) {
    Release release;
    for_each_object_in(object, "sections", [&](const JsonValue& section) {
        std::vector<std::string> items = read_items(section);
        // A section whose items member is absent, not an array, or holds only nulls is dropped,
        // which keeps every ReleaseSection with at least one item.
        if (!items.empty()) release.sections.push_back(ReleaseSection{string_member(section, "title"), std::move(items)});
    });
    release.version = string_member(object, "version");
    release.date = string_member(object, "date");
    release.type = string_member(object, "type");
    release.title = string_member(object, "title");
    release.summary = string_member(object, "summary");
    return release;
}

}  // namespace

ChangelogFeed parse_feed(std::string_view bytes) {
    const JsonValue document = parse_json_text(bytes, "feed");
    const JsonValue* groups = json_object_get(document, "groups");
    // for_each_object_in would treat a missing or non-array groups member as empty, so this check
    // is what turns that case into a refusal.
    if (groups == nullptr || groups->kind() != JsonKind::array) {
        throw ChangelogError("The changelog feed has no 'groups' list.");
    }
    ChangelogFeed feed;
    for_each_object_in(document, "groups", [&](const JsonValue& object) {
        ReleaseGroup group;
        for_each_object_in(object, "releases",
                           [&](const JsonValue& release) { group.releases.push_back(read_release(release)); });
        group.label = string_member(object, "label");
        group.summary = string_member(object, "summary");
        // Groups are kept even when they hold no releases, so empty groups can sit beside full
        // ones.
        feed.groups.push_back(std::move(group));
    });
    feed.lang = string_member(document, "lang");
    feed.updated = string_member(document, "updated");
    feed.title = string_member(document, "title");
    feed.updated_label = string_member(document, "updated_label");
    feed.note = string_member(document, "note");
    feed.brand = string_member(document, "brand");
    feed.message = string_member(document, "message");
    // A feed without releases passes only with a non-blank message: "groups": [] with message
    // "Coming soon" parses, while the same with message "  " throws.
    if (count_releases(feed) == 0 && java::is_blank(feed.message)) {
        throw ChangelogError("The changelog feed parsed but contains no releases.");
    }
    return feed;
}

void check_feed_brand(const ChangelogFeed& feed, const ChangelogBrand& brand, std::string_view origin) {
    const std::string feed_brand = java::trim(feed.brand);
    // A blank or absent brand means the feed claims none, so it passes the check for every brand.
    if (feed_brand.empty() || java::equals_ignore_case(feed_brand, brand.id)) return;
    throw ChangelogError("The changelog feed at " + std::string(origin) + " is for '" + feed_brand + "', not for " +
                         brand.name + ".");
}

std::uint64_t count_releases(const ChangelogFeed& feed) {
    std::uint64_t count = 0;
    // An empty group adds zero; the sum covers all groups, skipped ones excepted since parse_feed
    // never stored them.
    for (const ReleaseGroup& group : feed.groups) count += group.releases.size();
    return count;
}

}  // namespace tarven::changelog
