/*
 * Tests that parse_brand_list reads a JSON brand list into a ChangelogBrandList with trimmed ids,
 * names, feeds and default, and that it refuses each malformed list with one fixed sentence
 * carried by a ChangelogError. The helpers build list documents and turn a refusal into its
 * message text. The refusal cases also fix the order of checks: the schema comes before the
 * brands, and an entry's own id, name and feed rules come before the repeated-id check.
 * brand_list_json is checked against the built-in list and, when python3 is present, against
 * Python's compact re-dump of its own output.
 */
#include "changelog/brand_list.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "changelog/changelog_error.hpp"
#include "tests/changelog/python_json.hpp"

namespace tarven::changelog {
namespace {

// Gives the message of the ChangelogError the parser throws, or "(accepted)" when it returns; any
// other exception escapes and fails the test.
std::string refusal_of(const std::string& document) {
    try {
        parse_brand_list(document);
    } catch (const ChangelogError& error) {
        return error.what();
    }
    return "(accepted)";
}

// A list with one brand entry written as `entry` and the default `varro`.
std::string list_with(const std::string& entries, const std::string& rest = R"("default":"varro")") {
    // `entries` is spliced raw into the brands array, so callers may pass several comma-joined
    // entries, and `rest` replaces the default member whole: list_with(kVarroEntry,
    // R"("other":1)") yields a list with no default at all.
    return R"({"schema":1,"brands":[)" + entries + "]," + rest + "}";
}

// The same entry that default_brand_list holds, as the expected brand_list_json output further
// down shows.
const std::string kVarroEntry = R"({"id":"varro","name":"Varro","feed":"changelog_feed/{lang}.json"})";

TEST(ParseBrandList, ReadsBrandsInOrderTrimmed) {
    // Schema 1.0, the unknown "extra" member and the unknown "colour" key are all accepted; the
    // padded id, name, feed and default come back trimmed, and from_index is true for a list read
    // from a document.
    const ChangelogBrandList list = parse_brand_list(
        R"({"schema":1.0,"extra":[1],"default":" zenth ","brands":[)"
        R"({"id":" varro ","name":" Varro ","feed":" changelog_feed/{lang}.json ","colour":"red"},)"
        R"({"id":"zenth","name":"ZENTH","feed":"zenth/{lang}.json"}]})");
    EXPECT_TRUE(list.from_index);
    EXPECT_EQ(list.default_id, "zenth");
    ASSERT_EQ(list.brands.size(), 2u);
    EXPECT_EQ(list.brands[0].id, "varro");
    EXPECT_EQ(list.brands[0].name, "Varro");
    EXPECT_EQ(list.brands[0].feed, "changelog_feed/{lang}.json");
    EXPECT_EQ(list.brands[1].id, "zenth");
    EXPECT_EQ(list.brands[1].feed, "zenth/{lang}.json");
}

TEST(ParseBrandList, SchemaMustBeTheNumberOne) {
    // `shown` is the schema in display-text form: 2 prints as "2.0", a missing or null schema as
    // "null", [1] as "[1.0]" and the overflowing 1e400 as "Infinity". The string "1" is refused
    // even though it displays as 1, so the type matters, not the text.
    const auto sentence = [](const std::string& shown) {
        return "The changelog brand list declares schema " + shown + "; this Pelmont Store reads schema 1.";
    };
    EXPECT_EQ(refusal_of(R"({"schema":"1","brands":[)" + kVarroEntry + R"(],"default":"varro"})"), sentence("1"));
    EXPECT_EQ(refusal_of(R"({"brands":[)" + kVarroEntry + R"(],"default":"varro"})"), sentence("null"));
    // The schema is checked first: this list with an empty brands array still gets the schema
    // sentence, not the brands one.
    EXPECT_EQ(refusal_of(R"({"schema":null,"brands":[]})"), sentence("null"));
    EXPECT_EQ(refusal_of(R"({"schema":2,"brands":[)" + kVarroEntry + R"(],"default":"varro"})"), sentence("2.0"));
    EXPECT_EQ(refusal_of(R"({"schema":true})"), sentence("true"));
    EXPECT_EQ(refusal_of(R"({"schema":[1]})"), sentence("[1.0]"));
    EXPECT_EQ(refusal_of(R"({"schema":1e400})"), sentence("Infinity"));
    EXPECT_EQ(refusal_of(R"({"schema":1.0,"brands":[)" + kVarroEntry + R"(],"default":"varro"})"), "(accepted)");
}

TEST(ParseBrandList, NeedsANonEmptyBrandsArrayOfObjects) {
    const std::string no_brands = "The changelog brand list has no 'brands'.";
    // An empty array, an object, null and a string all give the same sentence as a missing member,
    // so the message does not tell them apart.
    for (const std::string brands : {"[]", "{}", "null", R"("varro")"}) {
        EXPECT_EQ(refusal_of(R"({"schema":1,"brands":)" + brands + R"(,"default":"varro"})"), no_brands) << brands;
    }
    EXPECT_EQ(refusal_of(R"({"schema":1,"default":"varro"})"), no_brands);
    // One non-object entry after a valid one refuses the whole list.
    EXPECT_EQ(refusal_of(list_with(kVarroEntry + R"(,"zenth")")),
              "The changelog brand list has an entry that is not an object.");
}

TEST(ParseBrandList, IdsAreLowercaseWords) {
    // Lowercase letters, digits, '_' and '-' are accepted, even with a leading digit or a trailing
    // hyphen; the default is set to the same id so only the id rule is exercised.
    for (const std::string id : {"varro", "7x", "a_b-c", "x-"}) {
        const std::string entry = R"({"id":")" + id + R"(","name":"N","feed":"f.json"})";
        EXPECT_EQ(refusal_of(list_with(entry, R"("default":")" + id + R"(")")), "(accepted)") << id;
    }
    const std::vector<std::pair<std::string, std::string>> refused = {
        {R"("Varro")", "Varro"}, {R"("-x")", "-x"},         {R"("_x")", "_x"}, {R"("a b")", "a b"},
        {R"("caf\u00e9")", "caf\xc3\xa9"}, {"7", "7.0"}, {"null", ""},   {R"("  ")", ""},
    };
    for (const auto& [json, shown] : refused) {
        EXPECT_EQ(refusal_of(list_with(R"({"id":)" + json + R"(,"name":"N","feed":"f.json"})")),
                  "The changelog brand list has a brand whose id '" + shown + "' is not a lowercase word.")
            << json;
    }
}

TEST(ParseBrandList, EntriesNeedANameThenAFeed) {
    // An entry with only an id fails on its name, so the name is checked before the feed; a
    // whitespace-only name counts as none.
    EXPECT_EQ(refusal_of(list_with(R"({"id":"varro"})")), "The changelog brand list gives 'varro' no name.");
    EXPECT_EQ(refusal_of(list_with(R"({"id":"varro","name":" ","feed":"f.json"})")),
              "The changelog brand list gives 'varro' no name.");
    EXPECT_EQ(refusal_of(list_with(R"({"id":"varro","name":"Varro","feed":null})")),
              "The changelog brand list gives 'varro' no feed.");
    // A number name is kept as its display text rather than refused.
    const ChangelogBrandList list = parse_brand_list(list_with(R"({"id":"varro","name":12,"feed":"f.json"})"));
    EXPECT_EQ(list.brands[0].name, "12.0");
}

// Ids are compared after trimming, so " varro " repeats "varro"; the second entry's missing feed
// is reported instead of the repeat, because each entry passes its own rules before the duplicate
// check.
TEST(ParseBrandList, RefusesARepeatedIdAfterItsOwnRules) {
    EXPECT_EQ(refusal_of(list_with(kVarroEntry + "," + kVarroEntry)), "The changelog brand list names 'varro' twice.");
    EXPECT_EQ(refusal_of(list_with(kVarroEntry + R"(,{"id":" varro ","name":"Again","feed":"x.json"})")),
              "The changelog brand list names 'varro' twice.");
    EXPECT_EQ(refusal_of(list_with(kVarroEntry + R"(,{"id":"varro","name":"Again"})")),
              "The changelog brand list gives 'varro' no feed.");
}

TEST(ParseBrandList, DefaultMustNameOneOfTheBrands) {
    // With no default member the default is empty and shows as ''. The match is case-sensitive
    // after trimming: " Varro " is refused as 'Varro', while " varro " is accepted and stored
    // trimmed.
    EXPECT_EQ(refusal_of(list_with(kVarroEntry, R"("other":1)")),
              "The changelog brand list's default '' is not one of its brands.");
    EXPECT_EQ(refusal_of(list_with(kVarroEntry, R"("default":" Varro ")")),
              "The changelog brand list's default 'Varro' is not one of its brands.");
    EXPECT_EQ(parse_brand_list(list_with(kVarroEntry, R"("default":" varro ")")).default_id, "varro");
}

TEST(ParseBrandList, RefusesTextThatIsNotOneJsonObject) {
    // The reason in parentheses comes from the JSON reader: a non-object top level and empty text
    // each give their own.
    EXPECT_EQ(refusal_of("[1]"), "The changelog brand list is not valid JSON (Expected a JSON object at the top level).");
    EXPECT_EQ(refusal_of(""), "The changelog brand list is not valid JSON (Unexpected end of input).");
}

TEST(BrandListJson, BuiltInListIsVarroAlone) {
    const ChangelogBrandList list = default_brand_list();
    EXPECT_FALSE(list.from_index);
    // Compact output with from_index, default and brands in that order and no spaces.
    EXPECT_EQ(brand_list_json(list),
              R"({"from_index":false,"default":"varro","brands":[{"id":"varro","name":"Varro","feed":"changelog_feed/{lang}.json"}]})");
}

TEST(BrandListJson, PythonReadsItBackUnchanged) {
    const ChangelogBrandList read = parse_brand_list(
        list_with(kVarroEntry + R"(,{"id":"quorine","name":"QUORINE \"\u30af\u30aa\" \\ \ud83d\ude00","feed":"q/{lang}.json"})"));
    const std::vector<std::string> texts = {brand_list_json(default_brand_list()), brand_list_json(read)};
    EXPECT_NE(texts[1].find(R"("QUORINE \"\u30af\u30aa\" \\ \ud83d\ude00")"), std::string::npos) << texts[1];
    const auto redumped = test::python_redump(texts);
    // The check is skipped rather than failed on machines without python3, so it proves nothing
    // there.
    if (!redumped) GTEST_SKIP() << "python3 is not installed; the JSON check needs it";
    EXPECT_EQ(*redumped, texts);
}

}  // namespace
}  // namespace tarven::changelog
