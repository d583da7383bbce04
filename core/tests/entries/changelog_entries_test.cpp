/*
 * Tests the changelog and catalogue entry points through small wrappers that call each entry with
 * an empty buffer and collect its status, text and error sentence. The cases cover deriving
 * changelog addresses from an update address, refusing addresses and feed paths that cannot be
 * used, and the catalogue document and its matching. They also cover checking a folder feed
 * against the brand asked for, reading the brand list, and the sentence each entry gives when a
 * required argument is missing.
 */
#include <string>

#include <gtest/gtest.h>

#include <tarven/tarven.h>

#include "entries/python_json.hpp"

namespace {

// An entry's status, the text it wrote (empty when it wrote none) and the error record's sentence.
struct Outcome {
    int status;
    std::string text;
    std::string message;
};

// Starts from a null buffer, so a call that writes nothing yields empty text; the buffer is freed
// after its bytes are copied out.
template <class Call>
Outcome run(Call call) {
    tarven_error error;
    tarven_error_init(&error);
    tarven_buffer out{nullptr, 0};
    const int status = call(&out, &error);
    Outcome outcome{status, out.data ? std::string(out.data, out.length) : "", error.message};
    tarven_buffer_free(&out);
    return outcome;
}

Outcome feed_url(std::string_view manifest, std::string_view lang) {
    return run([&](tarven_buffer* out, tarven_error* error) {
        return tarven_changelog_feed_url(manifest.data(), manifest.size(), lang.data(), lang.size(), out, error);
    });
}
Outcome brands_url(std::string_view manifest) {
    return run([&](tarven_buffer* out, tarven_error* error) {
        return tarven_changelog_brands_url(manifest.data(), manifest.size(), out, error);
    });
}
Outcome brand_url(std::string_view manifest, std::string_view name, std::string_view path, std::string_view lang) {
    return run([&](tarven_buffer* out, tarven_error* error) {
        return tarven_changelog_url(manifest.data(), manifest.size(), name.data(), name.size(), path.data(),
                                    path.size(), lang.data(), lang.size(), out, error);
    });
}
constexpr std::string_view manifest_url = "https://updates.example.net/store/manifest.json";

TEST(ChangelogEntries, Addresses) {
    // A blank language is trimmed and falls back to "en"; the feed path replaces the manifest's
    // last path segment.
    EXPECT_EQ(feed_url(manifest_url, " ").text, "https://updates.example.net/store/changelog_feed/en.json");
    EXPECT_EQ(feed_url(manifest_url, " ja ").text, "https://updates.example.net/store/changelog_feed/ja.json");
    EXPECT_EQ(brands_url(manifest_url).text, "https://updates.example.net/store/changelog_feed/brands.json");
    // The brand's feed path is trimmed, each {lang} becomes the language, and the result is
    // resolved beside the manifest.
    EXPECT_EQ(brand_url(manifest_url, "Varro", " notes/{lang}/varro-{lang}.json ", "de").text,
              "https://updates.example.net/store/notes/de/varro-de.json");
}

TEST(ChangelogEntries, UnusableAddressesAreParseErrors) {
    const std::string no_path = "The update address 'manifest.json' has no path, so the changelog address cannot be "
                                "derived from it.";
    const std::string none = "No update address is configured, so the changelog address cannot be derived from it.";
    // A manifest address with no slash, even once trimmed, has nothing to resolve the feed beside.
    for (const Outcome& outcome : {feed_url(" manifest.json ", "en"), brands_url("manifest.json")}) {
        EXPECT_EQ(outcome.status, TARVEN_E_PARSE);
        EXPECT_EQ(outcome.message, no_path);
    }
    // Blank and empty addresses both count as no address at all.
    for (const Outcome& outcome : {feed_url("  ", "en"), brands_url("")}) {
        EXPECT_EQ(outcome.status, TARVEN_E_PARSE);
        EXPECT_EQ(outcome.message, none);
    }
    // Absolute paths, colons, backslashes and ".." segments are each refused, since they could
    // point away from the manifest's folder.
    for (std::string_view path : {"/x.json", "a:b.json", "a\\b.json", "a/../b.json"}) {
        SCOPED_TRACE(std::string(path));
        const Outcome outcome = brand_url(manifest_url, "Varro", path, "en");
        EXPECT_EQ(outcome.status, TARVEN_E_PARSE);
        EXPECT_EQ(outcome.message, "The changelog brand list gives Varro the feed '" + std::string(path) +
                                       "', which is not a path beside the update address.");
    }
    // A long brand name gives a sentence cut on a character boundary.
    std::string long_name;
    // Each repetition adds two bytes, so the name is 600 bytes long.
    for (int i = 0; i < 300; ++i) long_name += "\xc3\xa9";
    const Outcome cut = brand_url(manifest_url, long_name, "/x", "en");
    // 31 + 240 × 2 = 511: the name is cut so that no two-byte character is split.
    EXPECT_EQ(cut.message.size(), 511u);  // 31 bytes of prefix, then 240 whole characters
}

TEST(CatalogEntries, MakerSiteIsTheOriginOfTheSitesProductPages) {
    const Outcome site = run([](tarven_buffer* out, tarven_error* error) {
        return tarven_catalog_maker_site(out, error);
    });
    ASSERT_EQ(site.status, TARVEN_OK) << site.message;
    EXPECT_EQ(site.text.rfind("https://", 0), 0u) << site.text;
    EXPECT_NE(site.text.back(), '/');
    // The catalogue links a site-only product below the same origin.
    const Outcome catalog = run([](tarven_buffer* out, tarven_error* error) {
        return tarven_catalog_json(nullptr, out, error);
    });
    // Looks for a quoted string that begins with the site and a slash, so the catalogue links a
    // page below that origin.
    EXPECT_NE(catalog.text.find("\"" + site.text + "/"), std::string::npos) << catalog.text;
    tarven_error error;
    tarven_error_init(&error);
    // A null out buffer is refused before anything is written.
    EXPECT_EQ(tarven_catalog_maker_site(nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "out_url is required");
}

TEST(CatalogEntries, JsonAndMatch) {
    const Outcome catalog = run([](tarven_buffer* out, tarven_error* error) {
        return tarven_catalog_json(nullptr, out, error);
    });
    ASSERT_EQ(catalog.status, TARVEN_OK);
    EXPECT_EQ(catalog.text.rfind(R"({"apps":[)", 0), 0u) << catalog.text;
    tarven::test::expect_python_round_trip(catalog.text);
    // Python reads the first app's id out of the catalogue, so the match cases below use an id the
    // catalogue holds.
    const auto first_id = tarven::test::run_python_script(
        "import json,sys\nsys.stdout.write(json.loads(sys.stdin.read())['apps'][0]['id'])", catalog.text);
    ASSERT_TRUE(first_id);
    // Starts at 7 so each call's write of 0 or 1 shows.
    int32_t match = 7;
    EXPECT_EQ(tarven_catalog_match("no-such-app", 11, "", 0, &match, nullptr), TARVEN_OK);
    EXPECT_EQ(match, 0);
    // A null query with length 0 and a blank query both match any known app.
    EXPECT_EQ(tarven_catalog_match(first_id->data(), first_id->size(), nullptr, 0, &match, nullptr), TARVEN_OK);
    EXPECT_EQ(match, 1);
    EXPECT_EQ(tarven_catalog_match(first_id->data(), first_id->size(), "  ", 2, &match, nullptr), TARVEN_OK);
    EXPECT_EQ(match, 1);
    EXPECT_EQ(tarven_catalog_match(first_id->data(), first_id->size(), "zzqqxx", 6, &match, nullptr), TARVEN_OK);
    EXPECT_EQ(match, 0);
    tarven_error error;
    tarven_error_init(&error);
    // A null query with a nonzero length is refused; the earlier calls show the error pointer may
    // be null.
    EXPECT_EQ(tarven_catalog_match("a", 1, nullptr, 3, &match, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "app_id, query and out_match are required");
    EXPECT_EQ(tarven_catalog_json(nullptr, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "out_json is required");
}

}  // namespace

namespace {

Outcome folder_json(std::string_view feed, std::string_view id, std::string_view name, std::string_view source) {
    return run([&](tarven_buffer* out, tarven_error* error) {
        return tarven_changelog_folder_json(feed.data(), feed.size(), id.data(), id.size(), name.data(),
                                            name.size(), source.data(), source.size(), out, error);
    });
}
Outcome brand_list(std::string_view json) {
    return run([&](tarven_buffer* out, tarven_error* error) {
        return tarven_changelog_brand_list(json.data(), json.size(), out, error);
    });
}

// Builds a feed with the given brand member, which may be empty, placed between the title and the
// groups; the feed holds one release.
std::string feed_of_brand(std::string_view brand_member) {
    return R"({"lang":"fr","title":"Nouveaut\u00e9s",)" + std::string(brand_member) +
           R"("groups":[{"label":"D\u00e9c","releases":[{"version":"2.4","sections":[{"title":"Fix","items":["a",3]}]}]}]})";
}

TEST(ChangelogEntries, FolderFeedIsCheckedAgainstTheBrandAskedFor) {
    struct Case {
        const char* brand_member;
        const char* id;
        bool accepted;
    };
    // In the accepted cases the brand is absent, blank or equal once case and surrounding spaces
    // are ignored, or no brand was asked for; only a different named brand is refused.
    const Case cases[] = {
        {R"("brand":"other",)", "", true},         // no brand asked: any feed
        {"", "varro", true},                       // the feed names no brand
        {R"("brand":"  ",)", "varro", true},       // a blank brand names none
        {R"("brand":" VARRO ",)", "varro", true},  // letter case and spaces aside
        {R"("brand":"other",)", "varro", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.brand_member) + " asked for '" + c.id + "'");
        const Outcome outcome = folder_json(feed_of_brand(c.brand_member), c.id, "Varro", "/notes/varro.json");
        if (c.accepted) {
            ASSERT_EQ(outcome.status, TARVEN_OK) << outcome.message;
            // The output starts with lang, an empty "updated" the feed did not give, and the title
            // with its escape kept.
            EXPECT_EQ(outcome.text.rfind(R"({"lang":"fr","updated":"","title":"Nouveaut\u00e9s")", 0), 0u)
                << outcome.text;
            EXPECT_NE(outcome.text.find(R"("release_count":1,)"), std::string::npos);
            tarven::test::expect_python_round_trip(outcome.text);
        } else {
            EXPECT_EQ(outcome.status, TARVEN_E_PARSE);
            EXPECT_EQ(outcome.message, "The changelog feed at /notes/varro.json is for 'other', not for Varro.");
            // A refused feed writes no text at all.
            EXPECT_EQ(outcome.text, "");
        }
    }
}

TEST(ChangelogEntries, FolderFeedThatDoesNotReadIsRefusedBeforeTheBrandCheck) {
    // Another brand's feed, but without releases: the reading fault is told.
    const Outcome outcome = folder_json(R"({"brand":"other","groups":[]})", "varro", "Varro", "x.json");
    EXPECT_EQ(outcome.status, TARVEN_E_PARSE);
    EXPECT_EQ(outcome.message, "The changelog feed parsed but contains no releases.");
    // A JSON array instead of an object is also a parse error, even with no brand asked for.
    EXPECT_EQ(folder_json("[]", "", "", "").status, TARVEN_E_PARSE);
}

TEST(ChangelogEntries, BrandListDocument) {
    const Outcome read = brand_list(
        R"({"schema":1,"default":" varro ","brands":[{"id":"varro","name":"Varro","feed":"changelog_feed/{lang}.json"},)"
        R"({"id":"ku-2","name":"K\u00fc","feed":"ku/{lang}.json"}]})");
    ASSERT_EQ(read.status, TARVEN_OK) << read.message;
    // The output drops schema, adds "from_index":true and trims the default id, while the brands
    // keep their order and escapes.
    EXPECT_EQ(read.text,
              R"({"from_index":true,"default":"varro","brands":[{"id":"varro","name":"Varro",)"
              R"("feed":"changelog_feed/{lang}.json"},{"id":"ku-2","name":"K\u00fc","feed":"ku/{lang}.json"}]})");
    tarven::test::expect_python_round_trip(read.text);

    const Outcome refused = brand_list(R"({"schema":2,"default":"a","brands":[]})");
    EXPECT_EQ(refused.status, TARVEN_E_PARSE);
    // The declared schema is given as "2.0" in the sentence, and nothing is written.
    EXPECT_EQ(refused.message, "The changelog brand list declares schema 2.0; this Pelmont Store reads schema 1.");
    EXPECT_EQ(refused.text, "");
}

TEST(ChangelogEntries, MissingArgumentsAreRefusedWithTheEntrysSentence) {
    // A null buffer that each case hands in; the loop checks it is still null afterwards.
    tarven_buffer untouched{nullptr, 0};
    struct Case {
        const char* sentence;
        int (*call)(tarven_buffer*, tarven_error*);
    };
    // Each case leaves out exactly one required argument, either the out buffer or one view, and
    // passes a length with a null view.
    const Case cases[] = {
        {"manifest_url, lang and out_url are required",
         [](tarven_buffer*, tarven_error* e) { return tarven_changelog_feed_url("u/", 2, "en", 2, nullptr, e); }},
        {"manifest_url, lang and out_url are required",
         [](tarven_buffer* o, tarven_error* e) { return tarven_changelog_feed_url("u/", 2, nullptr, 2, o, e); }},
        {"manifest_url and out_url are required",
         [](tarven_buffer*, tarven_error* e) { return tarven_changelog_brands_url("u/", 2, nullptr, e); }},
        {"the views and out_url are required",
         [](tarven_buffer* o, tarven_error* e) {
             return tarven_changelog_url("u/", 2, "N", 1, "f", 1, nullptr, 1, o, e);
         }},
        {"the views and out_url are required",
         [](tarven_buffer*, tarven_error* e) {
             return tarven_changelog_url("u/", 2, "N", 1, "f", 1, "en", 2, nullptr, e);
         }},
        {"the views and out_json are required",
         [](tarven_buffer* o, tarven_error* e) {
             return tarven_changelog_folder_json("{}", 2, "", 0, nullptr, 4, "", 0, o, e);
         }},
        {"the views and out_json are required",
         [](tarven_buffer*, tarven_error* e) {
             return tarven_changelog_folder_json("{}", 2, "", 0, "", 0, "", 0, nullptr, e);
         }},
        {"json and out_json are required",
         [](tarven_buffer*, tarven_error* e) { return tarven_changelog_brand_list("{}", 2, nullptr, e); }},
        {"json and out_json are required",
         [](tarven_buffer* o, tarven_error* e) { return tarven_changelog_brand_list(nullptr, 1, o, e); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        tarven_error error;
        tarven_error_init(&error);
        // The argument check must run before any output, so the buffer's data stays null.
        EXPECT_EQ(c.call(&untouched, &error), TARVEN_E_INVALID_ARGUMENT);
        EXPECT_STREQ(error.message, c.sentence);
        EXPECT_EQ(untouched.data, nullptr);
    }
}

}  // namespace
