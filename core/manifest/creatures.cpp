/*
 * Builds the merrin creature list, either from the manifest's array or from seven built-in
 * entries. Both paths go through make_creature_entry, which checks the id and merges names by
 * language. Reading the manifest never fails on an entry's content: each element that throws
 * RuleError is skipped with a warning. If the array is unusable or yields nothing, the caller gets
 * no list and falls back to builtin_creatures, which is built once.
 */
#include "manifest/creatures.hpp"

#include <array>
#include <cstddef>
#include <unordered_map>

#include "manifest/errors.hpp"
#include "manifest/json_kinds.hpp"
#include "manifest/text_rules.hpp"
#include "text/trim.hpp"

namespace tarven {
namespace {

bool is_creature_id(std::string_view id) {
    // Checks length and the first byte before the loop. The loop checks every byte, including the
    // first, against a-z, 0-9 and '_'.
    if (id.empty() || id.size() > 64 || id.front() < 'a' || id.front() > 'z') return false;
    for (const char c : id) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!allowed) return false;
    }
    return true;
}

CreatureEntry read_creature_element(const JsonValue& element) {
    using manifest_detail::is_object;
    using manifest_detail::is_string;
    // An element that is not an object is reported the same way as one whose id is missing or is
    // not a string.
    const JsonValue* id = is_object(element) ? json_object_get(element, "id") : nullptr;
    if (id == nullptr || !is_string(*id)) throw RuleError("an entry needs an id");

    CreatureNamePairs names;
    const JsonValue* name_object = json_object_get(element, "name");
    // A "name" member that is not an object is ignored, and within it any value that is not a
    // string is dropped without a warning.
    if (name_object != nullptr && is_object(*name_object)) {
        for (const JsonMember& member : name_object->members()) {
            if (is_string(member.value)) names.emplace_back(member.key, member.value.text());
        }
    }
    const JsonValue* dimension = json_object_get(element, "dimension");
    // A missing dimension, or one that is not a string, gives an empty view, which becomes an
    // empty dimension.
    const std::string_view dimension_text =
        dimension != nullptr && is_string(*dimension) ? std::string_view(dimension->text()) : std::string_view();
    return make_creature_entry(id->text(), names, dimension_text);
}

struct BuiltinCreature {
    std::string_view id;
    std::string_view english;
    std::string_view japanese;
};

constexpr std::array<BuiltinCreature, 7> kBuiltinCreatures{{
    {"ember_fox", "Ember Fox", "ほのおギツネ"},
    {"frost_owl", "Frost Owl", "こおりフクロウ"},
    {"moss_turtle", "Moss Turtle", "コケガメ"},
    {"reef_crab", "Reef Crab", "サンゴガニ"},
    {"glow_moth", "Glow Moth", "ひかりガ"},
    {"dune_lizard", "Dune Lizard", "すなトカゲ"},
    {"storm_hawk", "Storm Hawk", "あらしタカ"},
}};

}  // namespace

CreatureEntry make_creature_entry(std::string_view id, const CreatureNamePairs& names,
                                  std::string_view dimension) {
    // The id is tested untrimmed, so " ember_fox" is refused.
    if (!is_creature_id(id)) {
        throw RuleError(prefix_text("a creature id must be lower-case letters, digits and underscores (was ", id) +
                        ")");
    }
    CreatureEntry entry;
    entry.id = std::string(id);
    // A later name of a language replaces the earlier one where it stood.
    std::unordered_map<std::string, std::size_t> place_of_language;
    for (const auto& [language, name] : names) {
        // A blank name is skipped before its language is recorded, so it neither claims a place
        // nor replaces an earlier name.
        if (java::is_blank(name)) continue;
        std::string code = java::ascii_lower(java::trim(language));
        std::string trimmed_name = java::trim(name);
        // The language code is trimmed and lower-cased first, so "EN" and "en " share a place. For
        // example, the pairs (en, A), (ja, B), (EN, C) give en: C and ja: B, in that order.
        const auto [place, is_new] = place_of_language.try_emplace(code, entry.names.size());
        if (is_new) {
            entry.names.push_back({std::move(code), std::move(trimmed_name)});
        } else {
            entry.names[place->second].name = std::move(trimmed_name);
        }
    }
    entry.dimension = java::trim(dimension);
    return entry;
}

std::optional<std::vector<CreatureEntry>> read_manifest_creatures(const JsonValue& value,
                                                                  std::vector<std::string>& warnings) {
    if (!manifest_detail::is_array(value)) {
        warnings.emplace_back(
            "The manifest's merrin.creatures could not be used, so the bundled creature list is shown.");
        return std::nullopt;
    }
    std::vector<CreatureEntry> entries;
    for (const JsonValue& element : value.elements()) {
        // Only RuleError is caught here; any other exception from an element leaves this function.
        try {
            entries.push_back(read_creature_element(element));
        } catch (const RuleError& failure) {
            warnings.push_back(prefix_text("A merrin.creatures entry was skipped: ", failure.what()));
        }
    }
    if (entries.empty()) {
        warnings.emplace_back(
            "The manifest's merrin.creatures held no usable creature, so the bundled creature list is shown.");
        return std::nullopt;
    }
    return entries;
}

std::vector<CreatureEntry> build_builtin_creatures() {
    std::vector<CreatureEntry> creatures;
    creatures.reserve(kBuiltinCreatures.size());
    for (const BuiltinCreature& creature : kBuiltinCreatures) {
        // Every built-in id is lower case with underscores, so these calls pass the id rule. Each
        // entry gets "en" and then "ja", with no dimension.
        creatures.push_back(make_creature_entry(
            creature.id, {{"en", std::string(creature.english)}, {"ja", std::string(creature.japanese)}}, ""));
    }
    return creatures;
}

const std::vector<CreatureEntry>& builtin_creatures() {
    // A function-local static is initialised once, even when first used from several threads.
    static const std::vector<CreatureEntry> creatures = build_builtin_creatures();
    return creatures;
}

}  // namespace tarven
