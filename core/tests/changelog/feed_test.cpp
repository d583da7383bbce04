/*
 * Tests parse_feed, which reads a changelog feed of groups, releases, sections and items into a
 * ChangelogFeed, and feed_json, which writes that feed back as compact ASCII JSON. It also covers
 * count_releases and check_feed_brand, which decides whether a feed may be shown for a given
 * ChangelogBrand. Fixtures are read whole from TARVEN_TEST_DATA_DIR, and refusal_of turns a
 * refusal into its message text. A feed is refused when it lacks a groups array, or when it holds
 * no release and no non-blank message.
 */
#include "changelog/feed.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "changelog/changelog_error.hpp"
#include "tests/changelog/python_json.hpp"

namespace tarven::changelog {
namespace {

std::string data_file(const std::string& name) {
    // Binary mode keeps the fixture's bytes unchanged on every platform, so the parser sees
    // exactly the file's UTF-8.
    std::ifstream in(std::string(TARVEN_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string refusal_of(const std::string& document) {
    try {
        parse_feed(document);
    } catch (const ChangelogError& error) {
        return error.what();
    }
    return "(accepted)";
}

TEST(ParseFeed, ReadsGroupsReleasesSectionsAndItems) {
    const ChangelogFeed feed = parse_feed(data_file("varro_fr.json"));
    EXPECT_EQ(feed.lang, "fr");
    EXPECT_EQ(feed.title, "Nouveaut\xC3\xA9s de Varro");
    EXPECT_EQ(feed.note, "");
    EXPECT_EQ(feed.brand, "varro");
    ASSERT_EQ(feed.groups.size(), 2u);
    EXPECT_EQ(feed.groups[1].summary, "");
    ASSERT_EQ(feed.groups[0].releases.size(), 2u);
    ASSERT_EQ(feed.groups[1].releases.size(), 3u);
    // count_releases sums over the groups: 2 + 3 gives 5.
    EXPECT_EQ(count_releases(feed), 5u);

    const Release& hotfix = feed.groups[0].releases[0];
    // Unlike the brand list, feed texts are not trimmed.
    EXPECT_EQ(hotfix.version, " 2.4.1 ") << "texts keep their spaces";
    ASSERT_EQ(hotfix.sections.size(), 1u) << "sections without items are dropped";
    EXPECT_EQ(hotfix.sections[0].title, "Corrections");
    // Items that are not strings are kept as their display text: a number as "3.0", true as
    // "true", an array as "[x]".
    EXPECT_EQ(hotfix.sections[0].items, (std::vector<std::string>{"a", "3.0", "true", "[x]"}));

    const Release& numbered = feed.groups[0].releases[1];
    EXPECT_EQ(numbered.version, "2.0");
    // When every section is dropped, the release keeps an empty list, and a missing title reads as
    // "".
    EXPECT_TRUE(numbered.sections.empty());
    EXPECT_EQ(numbered.title, "");
}

TEST(ParseFeed, NeedsAGroupsList) {
    const std::string no_groups = "The changelog feed has no 'groups' list.";
    // A missing, null, object or string groups member gives the same sentence; each document has a
    // message, so only the groups rule is tested.
    for (const std::string groups : {R"({"message":"m"})", R"({"groups":null,"message":"m"})",
                                     R"({"groups":{},"message":"m"})", R"({"groups":"g","message":"m"})"}) {
        EXPECT_EQ(refusal_of(groups), no_groups) << groups;
    }
    EXPECT_EQ(refusal_of("[]"), "The changelog feed is not valid JSON (Expected a JSON object at the top level).");
}

TEST(ParseFeed, AFeedWithoutReleasesNeedsAMessage) {
    const std::string empty = "The changelog feed parsed but contains no releases.";
    EXPECT_EQ(refusal_of(R"({"groups":[]})"), empty);
    EXPECT_EQ(refusal_of(R"({"groups":[],"message":" \t "})"), empty);
    // A blank or null message does not save an empty feed, and entries that are not objects are
    // not counted as releases, so this group with three such entries still holds none.
    EXPECT_EQ(refusal_of(R"({"groups":[{"releases":[1,"x",null]}],"message":null})"), empty);

    // With a non-blank message a feed without releases is accepted, and feed_json still writes
    // every member, empty ones included, with release_count 0.
    const ChangelogFeed quiet = parse_feed(R"({"groups":[],"message":"Rien pour l'instant"})");
    EXPECT_EQ(count_releases(quiet), 0u);
    EXPECT_TRUE(quiet.groups.empty());
    EXPECT_EQ(feed_json(quiet),
              R"({"lang":"","updated":"","title":"","updated_label":"","note":"","brand":"",)"
              R"("message":"Rien pour l'instant","release_count":0,"groups":[]})");

    // A group without a releases member is kept, with an empty list.
    const ChangelogFeed empty_group = parse_feed(R"({"groups":[{}],"message":"m"})");
    ASSERT_EQ(empty_group.groups.size(), 1u);
    EXPECT_TRUE(empty_group.groups[0].releases.empty());
}

TEST(FeedJson, WritesEveryMemberInOrderInAscii) {
    const std::string json = feed_json(parse_feed(data_file("varro_fr.json")));
    EXPECT_EQ(json,
              R"({"lang":"fr","updated":"2026-11-30","title":"Nouveaut\u00e9s de Varro","updated_label":"Mis \u00e0 jour",)"
              R"("note":"","brand":"varro","message":"","release_count":5,"groups":[)"
              R"({"label":"D\u00e9cembre","summary":"Deux versions","releases":[)"
              R"({"version":" 2.4.1 ","date":"2026-11-30","type":"hotfix","title":"Correctif","summary":"Plantage corrig\u00e9",)"
              R"("sections":[{"title":"Corrections","items":["a","3.0","true","[x]"]}]},)"
              R"({"version":"2.0","date":"2026-11-02","type":"","title":"","summary":"","sections":[]}]},)"
              R"({"label":"Novembre","summary":"","releases":[)"
              R"({"version":"2.3","date":"","type":"","title":"","summary":"","sections":[{"title":"","items":["Tab\there"]}]},)"
              R"({"version":"2.2","date":"","type":"","title":"","summary":"","sections":[]},)"
              R"({"version":"2.1","date":"","type":"","title":"Emoji \ud83d\ude00","summary":"","sections":[]}]}]})");
    const auto redumped = test::python_redump({json});
    if (!redumped) GTEST_SKIP() << "python3 is not installed; the JSON check needs it";
    EXPECT_EQ(*redumped, std::vector<std::string>{json});
}

TEST(CheckFeedBrand, PassesItsOwnOrAnUnnamedBrand) {
    const ChangelogBrand varro{"varro", "Varro", "changelog_feed/{lang}.json"};
    ChangelogFeed feed;
    // A blank brand passes, and so does the brand's id matched without regard to case or
    // surrounding spaces; the URL plays no part when it passes.
    for (const std::string brand : {"", "  ", "varro", " VARRO ", "Varro"}) {
        feed.brand = brand;
        EXPECT_NO_THROW(check_feed_brand(feed, varro, "https://u.example/x.json")) << brand;
    }
    feed.brand = " zenth ";
    // The message names the URL, the feed's trimmed brand and the brand's display name.
    try {
        check_feed_brand(feed, varro, "https://u.example/changelog_feed/fr.json");
        FAIL() << "a feed of another brand passed";
    } catch (const ChangelogError& error) {
        EXPECT_STREQ(error.what(),
                     "The changelog feed at https://u.example/changelog_feed/fr.json is for 'zenth', not for Varro.");
    }
}

}  // namespace
}  // namespace tarven::changelog
