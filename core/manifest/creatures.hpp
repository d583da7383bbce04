// The creatures of the merrin brand: the manifest's own list, or the built-in
// one that stands in when the manifest gives none.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/json_value.hpp"

namespace tarven {

// One name of a creature in one language.
struct CreatureName {
    std::string language;  // trimmed, lower-case language code
    std::string name;      // trimmed, not blank
};

struct CreatureEntry {
    std::string id;                  // 1 to 64 bytes: a-z, then a-z, 0-9 or '_'
    std::vector<CreatureName> names; // one per language, in order of first appearance
    std::string dimension;           // trimmed; empty when not given
};

// (language, name) pairs as the manifest lists them.
using CreatureNamePairs = std::vector<std::pair<std::string, std::string>>;

// Builds one entry: checks the id as given, drops blank names, and lets a
// later name of the same language replace an earlier one in its place.
// Throws RuleError when the id breaks its rule.
CreatureEntry make_creature_entry(std::string_view id, const CreatureNamePairs& names,
                                  std::string_view dimension);

// Reads merrin.creatures. Appends a sentence to `warnings` for the value as a
// whole when it is unusable and for every entry skipped. Gives the entries
// only when at least one was usable. Never fails on content.
std::optional<std::vector<CreatureEntry>> read_manifest_creatures(const JsonValue& value,
                                                                  std::vector<std::string>& warnings);

// Builds the seven built-in creatures, each with an English then a Japanese name.
std::vector<CreatureEntry> build_builtin_creatures();

// The built-in creature list, built once on first use and never changed.
const std::vector<CreatureEntry>& builtin_creatures();

}  // namespace tarven
