// The text-only entry points are called on the host's GUI thread while its
// worker drives an operation. Built once more under ThreadSanitizer
// (-DTARVEN_TSAN=ON), this test shows they share no unguarded state.
#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <tarven/tarven.h>

#include "exchange_driver/exchange_driver.hpp"
#include "support/test_host.hpp"

namespace {

// The hex digest the download must match, 64 digits that fit with a terminator in hex[65] below.
constexpr char body_sha256[] = "2cf24dba5fb0a30e26e83b2ac5b9e29e1b161e5c1fa7425e73043362938b9824";  // "hello"

// One round of every text-only entry, checked against known answers.
void call_text_entries(const tarven_messages* messages) {
    // One buffer is reused for every call and freed after each.
    tarven_buffer out{nullptr, 0};
    ASSERT_EQ(tarven_i18n_languages(&out), TARVEN_OK);
    // Only the first 10 bytes are compared, the opening of a JSON array of objects.
    EXPECT_EQ(std::string(out.data, 10), R"([{"code":")");
    tarven_buffer_free(&out);

    // "pt" resolves to "pt-br" when the first text is null with length 0.
    ASSERT_EQ(tarven_i18n_resolve_language(nullptr, 0, "pt", 2, &out, nullptr), TARVEN_OK);
    EXPECT_STREQ(out.data, "pt-br");
    tarven_buffer_free(&out);

    ASSERT_EQ(tarven_i18n_message(messages, "greeting", 8, &out, nullptr), TARVEN_OK);
    EXPECT_STREQ(out.data, "Hallo");
    tarven_buffer_free(&out);

    // Round trip: the file text becomes state JSON and back, and the language must survive.
    ASSERT_EQ(tarven_config_from_file(R"({"language":"de"})", 17, &out, nullptr), TARVEN_OK);
    // Copied before the free, because `out` is reused for the next call.
    const std::string state(out.data, out.length);
    tarven_buffer_free(&out);
    ASSERT_EQ(tarven_config_to_file(state.data(), state.size(), &out, nullptr), TARVEN_OK);
    EXPECT_NE(std::string(out.data).find("\"language\": \"de\""), std::string::npos);
    tarven_buffer_free(&out);

    int32_t order = 0;
    ASSERT_EQ(tarven_version_compare("1.10", 4, "1.9", 3, &order, nullptr), TARVEN_OK);
    EXPECT_EQ(order, 1);
    char hex[65];
    ASSERT_EQ(tarven_hash_hex(TARVEN_HASH_SHA256, "hello", 5, hex, sizeof hex), TARVEN_OK);
    EXPECT_STREQ(hex, body_sha256);
    EXPECT_STREQ(tarven_version(), "0.9.0");

    int32_t match = 0;
    // An unknown app gives match 0 rather than an error.
    ASSERT_EQ(tarven_catalog_match("no-such-app", 11, "x", 1, &match, nullptr), TARVEN_OK);
    EXPECT_EQ(match, 0);
    ASSERT_EQ(tarven_catalog_json(nullptr, &out, nullptr), TARVEN_OK);
    EXPECT_EQ(std::string(out.data, 9), R"({"apps":[)");
    tarven_buffer_free(&out);

    // The spaces around " ja " are trimmed before the name goes into the feed URL.
    ASSERT_EQ(tarven_changelog_feed_url("https://u.example/m.json", 24, " ja ", 4, &out, nullptr), TARVEN_OK);
    EXPECT_STREQ(out.data, "https://u.example/changelog_feed/ja.json");
    tarven_buffer_free(&out);
    const std::string_view list = R"({"schema":1,"default":"v","brands":[{"id":"v","name":"V","feed":"v.json"}]})";
    ASSERT_EQ(tarven_changelog_brand_list(list.data(), list.size(), &out, nullptr), TARVEN_OK);
    EXPECT_EQ(std::string(out.data, 18), R"({"from_index":true)");
    tarven_buffer_free(&out);
    const std::string_view feed = R"({"brand":"v","groups":[{"releases":[{"version":"1"}]}]})";
    ASSERT_EQ(tarven_changelog_folder_json(feed.data(), feed.size(), "v", 1, "V", 1, "v.json", 6, &out, nullptr),
              TARVEN_OK);
    EXPECT_NE(std::string(out.data).find(R"("release_count":1)"), std::string::npos);
    tarven_buffer_free(&out);
}

TEST(ConcurrentCalls, TextEntriesRunBesideAnOperation) {
    tarven_messages* messages = nullptr;
    // The loaded table is read by all three caller threads at once and freed only after they are
    // joined.
    ASSERT_EQ(tarven_i18n_load("de", 2, "greeting=Hallo\n", 15, "greeting=Hello\n", 15, &messages, nullptr),
              TARVEN_OK);

    tarven::test::TestHost host;
    const std::string dest = host.path("file.bin");
    tarven_context* ctx = host.context();
    // Atomic so the callers' loop test is race-free under ThreadSanitizer.
    std::atomic<bool> worker_done{false};
    // Twenty downloads, each answered with the five-byte body in chunks of 2, so "he", "ll" and
    // "o" arrive in three http_data calls.
    std::thread worker([&] {
        for (int round = 0; round < 20; ++round) {
            tarven_download_params params{};
            params.struct_size = sizeof params;
            params.url = {"https://dl.example/file.bin", 27};
            params.dest_path = {dest.data(), dest.size()};
            params.expected_size = 5;
            params.sha256_hex = {body_sha256, 64};
            tarven_op* op = nullptr;
            ASSERT_EQ(tarven_op_download(ctx, &params, &op, nullptr), TARVEN_OK);
            tarven::test::ExchangeDriver driver(op);
            driver.then(tarven::test::Response::ok("hello", 2));
            EXPECT_EQ(driver.run().kind, TARVEN_STEP_DONE);
            // Each round frees its own op, so the rounds share only the context.
            tarven_op_free(op);
        }
        worker_done = true;
    });

    std::vector<std::thread> callers;
    for (int t = 0; t < 3; ++t) {
        callers.emplace_back([&] {
            do {
                call_text_entries(messages);
            } while (!worker_done);
            call_text_entries(messages);
        });
    }
    worker.join();
    for (std::thread& caller : callers) caller.join();
    // Freed only after every caller is joined, since they all read it.
    tarven_i18n_free(messages);
}

}  // namespace
