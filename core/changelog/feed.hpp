// One brand's release notes in one language, as the update server publishes
// them under changelog_feed/.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "changelog/brand_list.hpp"

namespace tarven::changelog {

// Every text below is the display text of the document's member of the same
// name, empty when it is absent or null; none is trimmed or checked.

struct ReleaseSection {
    std::string title;
    std::vector<std::string> items;  // at least one
};

struct Release {
    std::string version;
    std::string date;
    std::string type;
    std::string title;
    std::string summary;
    std::vector<ReleaseSection> sections;
};

struct ReleaseGroup {
    std::string label;
    std::string summary;
    std::vector<Release> releases;
};

struct ChangelogFeed {
    std::string lang;
    std::string updated;
    std::string title;
    std::string updated_label;
    std::string note;
    std::vector<ReleaseGroup> groups;
    std::string brand;    // the brand the feed belongs to; may be empty
    std::string message;  // stands in for the releases when there are none
};

// Reads a feed document. Groups, releases and sections that are not objects
// are skipped, null items are skipped and sections without items dropped.
// Throws ChangelogError when the bytes are not one JSON object, when "groups"
// is not an array, or when no release is left and "message" is blank.
ChangelogFeed parse_feed(std::string_view bytes);

// Throws ChangelogError "The changelog feed at <origin> is for '<feed brand>',
// not for <brand name>." when the feed names a brand (trimmed, not empty)
// other than `brand`'s id, letter case of ASCII aside.
void check_feed_brand(const ChangelogFeed& feed, const ChangelogBrand& brand, std::string_view origin);

// The number of releases over all groups.
std::uint64_t count_releases(const ChangelogFeed& feed);

// The feed as one JSON object for the host, without whitespace, in pure
// ASCII: the feed's texts, "release_count", then "groups" with their
// releases, sections and items.
std::string feed_json(const ChangelogFeed& feed);

}  // namespace tarven::changelog
