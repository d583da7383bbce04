/*
 * Tests the manifest creature list. make_creature_entry must enforce the id rule, merge names by
 * language and trim text. read_manifest_creatures must skip bad entries with one warning each, and
 * give no list, with a fallback warning, when nothing usable remains. The bundled fallback list
 * must be a single shared vector of seven valid entries. The helper wraps the given JSON in a
 * one-member object, so any JSON value can be handed to the reader as a member value.
 */
#include "manifest/creatures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "manifest/errors.hpp"
#include "manifest_test_support.hpp"

namespace tarven {
namespace {

// Builds {"creatures": <array_json>} and passes its first member's value to the reader; warnings
// are appended to the caller's vector.
std::optional<std::vector<CreatureEntry>> read_creatures(std::string_view array_json,
                                                         std::vector<std::string>& warnings) {
    const JsonValue holder = test::json_object_from(R"({"creatures":)" + std::string(array_json) + "}");
    return read_manifest_creatures(holder.members()[0].value, warnings);
}

TEST(CreatureIds, FollowTheIdRule) {
    // One 'a' plus 63 'b's makes 64 characters, the longest id accepted; appending 'c' gives 65
    // and is refused.
    const std::string longest = "a" + std::string(63, 'b');
    const struct {
        std::string id;
        bool accepted;
    } cases[] = {
        {"fox_9", true}, {"a", true},         {longest, true},    {"Fox", false},  {"9lives", false},
        {"fox-9", false}, {"", false},        {longest + "c", false}, {" fox", false}, {"_fox", false},
    };
    // '9lives' and '_fox' fail on their first character, 'Fox' on case, 'fox-9' on the hyphen, and
    // ' fox' because ids are not trimmed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        if (c.accepted) {
            EXPECT_EQ(make_creature_entry(c.id, {}, "").id, c.id);
        } else {
            // A refused id throws RuleError whose text quotes the id verbatim; falling through to
            // the next line means it was wrongly accepted.
            try {
                make_creature_entry(c.id, {}, "");
                ADD_FAILURE() << "accepted";
            } catch (const RuleError& failure) {
                EXPECT_EQ(failure.what(),
                          "a creature id must be lower-case letters, digits and underscores (was " + c.id + ")");
            }
        }
    }
}

TEST(CreatureNames, ALaterLanguageReplacesTheEarlierInPlaceAndBlankNamesAreDropped) {
    // Languages are trimmed and lower-cased, so "EN" and "en" collide and the later "B" takes
    // position 0 instead of being appended. The de name and the fr name both trim to nothing and
    // are dropped, leaving two names.
    const CreatureEntry entry = make_creature_entry(
        "fox", {{"EN", "A"}, {" ja ", " Kitsune "}, {"en", "B"}, {"de", "  "}, {"fr", "\xE3\x80\x80"}}, " overworld ");
    ASSERT_EQ(entry.names.size(), 2u);
    EXPECT_EQ(entry.names[0].language, "en");
    EXPECT_EQ(entry.names[0].name, "B");
    EXPECT_EQ(entry.names[1].language, "ja");
    EXPECT_EQ(entry.names[1].name, "Kitsune");
    EXPECT_EQ(entry.dimension, "overworld");
}

TEST(ManifestCreatures, SkippedEntriesEachGetASentence) {
    std::vector<std::string> warnings;
    // Only fox and owl survive. fox keeps its en name but quietly loses the numeric ja name and
    // the numeric dimension. owl's plain-string name leaves it with no names.
    const auto creatures = read_creatures(
        R"([{"id":"fox","name":{"en":"Fox","ja":7},"dimension":5},
            {"id":"Fox"}, 3, {"name":{"en":"x"}}, {"id":9},
            {"id":"owl","name":"Owl","dimension":"end"}])",
        warnings);
    ASSERT_TRUE(creatures.has_value());
    ASSERT_EQ(creatures->size(), 2u);
    EXPECT_EQ((*creatures)[0].names.size(), 1u);
    EXPECT_EQ((*creatures)[0].dimension, "");
    EXPECT_TRUE((*creatures)[1].names.empty());
    EXPECT_EQ((*creatures)[1].dimension, "end");
    // One sentence per skipped entry, in array order: the bad id "Fox", then the number 3, the
    // object without an id and the numeric id each read as "needs an id".
    const std::vector<std::string> expected = {
        "A merrin.creatures entry was skipped: a creature id must be lower-case letters, digits and underscores (was "
        "Fox)",
        "A merrin.creatures entry was skipped: an entry needs an id",
        "A merrin.creatures entry was skipped: an entry needs an id",
        "A merrin.creatures entry was skipped: an entry needs an id",
    };
    EXPECT_EQ(warnings, expected);
}

TEST(ManifestCreatures, NoUsableEntryGivesNoList) {
    std::vector<std::string> warnings;
    // Two refused ids give two skip warnings, then a third saying the bundled list is shown, and
    // nullopt is returned.
    EXPECT_FALSE(read_creatures(R"([{"id":"Fox"},{"id":"9"}])", warnings).has_value());
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[2],
              "The manifest's merrin.creatures held no usable creature, so the bundled creature list is shown.");
    warnings.clear();
    // An object where the array belongs gives a single "could not be used" warning and no skip
    // lines.
    EXPECT_FALSE(read_creatures("{}", warnings).has_value());
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "The manifest's merrin.creatures could not be used, so the bundled creature list is shown."});
}

TEST(BuiltinCreatures, SevenDistinctValidEntriesWithEnglishThenJapanese) {
    const std::vector<CreatureEntry>& creatures = builtin_creatures();
    // The same address on every call shows the bundled list is one shared object, not rebuilt per
    // call.
    EXPECT_EQ(&creatures, &builtin_creatures());
    ASSERT_EQ(creatures.size(), 7u);
    std::set<std::string> ids;
    for (const CreatureEntry& creature : creatures) {
        SCOPED_TRACE(creature.id);
        // Every bundled id must itself pass the id rule tested above.
        EXPECT_NO_THROW(make_creature_entry(creature.id, {}, ""));
        ids.insert(creature.id);
        ASSERT_EQ(creature.names.size(), 2u);
        EXPECT_EQ(creature.names[0].language, "en");
        EXPECT_EQ(creature.names[1].language, "ja");
        EXPECT_FALSE(creature.names[1].name.empty());
        EXPECT_TRUE(creature.dimension.empty());
    }
    // Seven entries with seven distinct ids means no bundled id repeats.
    EXPECT_EQ(ids.size(), 7u);
}

}  // namespace
}  // namespace tarven
