#include <string>

#include <gtest/gtest.h>

#include <tarven/tarven.h>

#include "entries/python_json.hpp"

namespace {

struct Outcome {
    int status;
    std::string text;
    std::string message;
};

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
    EXPECT_EQ(feed_url(manifest_url, " ").text, "https://updates.example.net/store/changelog_feed/en.json");
    EXPECT_EQ(feed_url(manifest_url, " ja ").text, "https://updates.example.net/store/changelog_feed/ja.json");
    EXPECT_EQ(brands_url(manifest_url).text, "https://updates.example.net/store/changelog_feed/brands.json");
    EXPECT_EQ(brand_url(manifest_url, "Varro", " notes/{lang}/varro-{lang}.json ", "de").text,
              "https://updates.example.net/store/notes/de/varro-de.json");
}

TEST(ChangelogEntries, UnusableAddressesAreParseErrors) {
    const std::string no_path = "The update address 'manifest.json' has no path, so the changelog address cannot be "
                                "derived from it.";
    const std::string none = "No update address is configured, so the changelog address cannot be derived from it.";
    for (const Outcome& outcome : {feed_url(" manifest.json ", "en"), brands_url("manifest.json")}) {
        EXPECT_EQ(outcome.status, TARVEN_E_PARSE);
        EXPECT_EQ(outcome.message, no_path);
    }
    for (const Outcome& outcome : {feed_url("  ", "en"), brands_url("")}) {
        EXPECT_EQ(outcome.status, TARVEN_E_PARSE);
        EXPECT_EQ(outcome.message, none);
    }
    for (std::string_view path : {"/x.json", "a:b.json", "a\\b.json", "a/../b.json"}) {
        SCOPED_TRACE(std::string(path));
        const Outcome outcome = brand_url(manifest_url, "Varro", path, "en");
        EXPECT_EQ(outcome.status, TARVEN_E_PARSE);
        EXPECT_EQ(outcome.message, "The changelog brand list gives Varro the feed '" + std::string(path) +
                                       "', which is not a path beside the update address.");
    }
    // A long brand name gives a sentence cut on a character boundary.
    std::string long_name;
    for (int i = 0; i < 300; ++i) long_name += "\xc3\xa9";
    const Outcome cut = brand_url(manifest_url, long_name, "/x", "en");
    EXPECT_EQ(cut.message.size(), 511u);  // 31 bytes of prefix, then 240 whole characters
}

TEST(CatalogEntries, JsonAndMatch) {
    const Outcome catalog = run([](tarven_buffer* out, tarven_error* error) {
        return tarven_catalog_json(nullptr, out, error);
    });
    ASSERT_EQ(catalog.status, TARVEN_OK);
    EXPECT_EQ(catalog.text.rfind(R"({"apps":[)", 0), 0u) << catalog.text;
    tarven::test::expect_python_round_trip(catalog.text);
    const auto first_id = tarven::test::run_python_script(
        "import json,sys\nsys.stdout.write(json.loads(sys.stdin.read())['apps'][0]['id'])", catalog.text);
    ASSERT_TRUE(first_id);
    int32_t match = 7;
    EXPECT_EQ(tarven_catalog_match("no-such-app", 11, "", 0, &match, nullptr), TARVEN_OK);
    EXPECT_EQ(match, 0);
    EXPECT_EQ(tarven_catalog_match(first_id->data(), first_id->size(), nullptr, 0, &match, nullptr), TARVEN_OK);
    EXPECT_EQ(match, 1);
    EXPECT_EQ(tarven_catalog_match(first_id->data(), first_id->size(), "  ", 2, &match, nullptr), TARVEN_OK);
    EXPECT_EQ(match, 1);
    EXPECT_EQ(tarven_catalog_match(first_id->data(), first_id->size(), "zzqqxx", 6, &match, nullptr), TARVEN_OK);
    EXPECT_EQ(match, 0);
    tarven_error error;
    tarven_error_init(&error);
    EXPECT_EQ(tarven_catalog_match("a", 1, nullptr, 3, &match, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "app_id, query and out_match are required");
    EXPECT_EQ(tarven_catalog_json(nullptr, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "out_json is required");
}

}  // namespace
