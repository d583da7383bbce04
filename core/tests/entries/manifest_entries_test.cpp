/*
 * Tests the manifest entry points: parsing with or without a host context, reading the warnings
 * that parsing collected, writing the manifest back as JSON with and without its source members, a
 * one-call summary, and checking a spawn_lock window against the host clock. Every test starts
 * from the valid manifest fixture on disk, and with_spawn_lock swaps in a different spawn_lock
 * value to reach each case. parse expects success and hands the result to ManifestPtr, while
 * buffer_text copies and frees an output buffer so tests can compare strings. Python scripts check
 * the JSON independently of the core.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <tarven/tarven.h>

#include "entries/python_json.hpp"
#include "support/manifest_ptr.hpp"
#include "support/test_host.hpp"

namespace {

using tarven::test::ManifestPtr;

// Reads in binary mode so the bytes reach the parser unchanged.
std::string valid_manifest() {
    std::ifstream in(TARVEN_SOURCE_DIR "/core/tests/manifest/data/valid_manifest.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The valid manifest with its spawn_lock block replaced by `block` (JSON text).
std::string with_spawn_lock(std::string_view block) {
    std::string text = valid_manifest();
    const std::string key = "\"spawn_lock\": ";
    // Replaces everything from just after the key through the first '}', so the fixture's
    // spawn_lock value must be an object with no nested braces.
    const std::size_t start = text.find(key) + key.size();
    const std::size_t end = text.find('}', start) + 1;
    return text.replace(start, end - start, block);
}

ManifestPtr parse(tarven_context* ctx, std::string_view json) {
    tarven_manifest* manifest = nullptr;
    tarven_error error;
    tarven_error_init(&error);
    // Prints the error message if the parse fails; the result is still wrapped, so a null manifest
    // fails the caller's ASSERT_TRUE.
    EXPECT_EQ(tarven_manifest_parse(ctx, json.data(), json.size(), &manifest, &error), TARVEN_OK) << error.message;
    return ManifestPtr(manifest);
}

std::string buffer_text(tarven_buffer& out) {
    std::string text(out.data, out.length);
    tarven_buffer_free(&out);
    return text;
}

TEST(ManifestEntries, WarningsAreKeptAndLoggedInOrder) {
    tarven::test::TestHost host;
    const ManifestPtr manifest =
        parse(host.context(), with_spawn_lock(R"({"model": "other", "from": "2026-01-10", "until": "2026-01-20"})"));
    ASSERT_TRUE(manifest);
    const size_t count = tarven_manifest_warning_count(manifest.get());
    ASSERT_GE(count, 1u);
    // Each warning is logged once through the context, so the log lines match the kept warnings
    // one for one, at level 3 and in the same order.
    ASSERT_EQ(host.log.lines.size(), count);
    for (size_t i = 0; i < count; ++i) {
        tarven_view warning{nullptr, 0};
        ASSERT_EQ(tarven_manifest_warning(manifest.get(), i, &warning), TARVEN_OK);
        EXPECT_EQ(host.log.lines[i], (tarven::test::LogLine{3, std::string(warning.data, warning.length)}));
    }
    // The spawn_lock warning is the last one added.
    EXPECT_NE(host.log.lines.back().text.find("spawn_lock"), std::string::npos) << host.log.lines.back().text;
    tarven_view out{nullptr, 0};
    // An index equal to count is past the end and is refused; a null out is refused too, and a
    // null manifest reports a count of zero.
    EXPECT_EQ(tarven_manifest_warning(manifest.get(), count, &out), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(tarven_manifest_warning(manifest.get(), 0, nullptr), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(tarven_manifest_warning_count(nullptr), 0u);

    // Without a context the same manifest parses and nothing is logged.
    const ManifestPtr quiet = parse(nullptr, with_spawn_lock(R"({"model": "other"})"));
    // Only success is checked, because with no context there is no log to compare.
    EXPECT_TRUE(quiet);
}

TEST(ManifestEntries, RefusedManifestsAndArguments) {
    tarven_error error;
    tarven_error_init(&error);
    tarven_manifest* manifest = nullptr;
    // An empty object is valid JSON but not a valid manifest, so this is TARVEN_E_MANIFEST with a
    // message rather than an argument error.
    EXPECT_EQ(tarven_manifest_parse(nullptr, "{}", 2, &manifest, &error), TARVEN_E_MANIFEST);
    EXPECT_NE(std::string(error.message), "");
    EXPECT_EQ(manifest, nullptr);
    // Null json with length 0 counts as empty JSON, but null json with length 2 is an argument
    // error.
    EXPECT_EQ(tarven_manifest_parse(nullptr, nullptr, 0, &manifest, &error), TARVEN_E_MANIFEST);
    EXPECT_STREQ(error.message, "Manifest JSON is empty");
    EXPECT_EQ(tarven_manifest_parse(nullptr, nullptr, 2, &manifest, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "json and out_manifest are required");
    EXPECT_EQ(tarven_manifest_parse(nullptr, "{}", 2, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    tarven_manifest_free(nullptr);
}

TEST(ManifestEntries, JsonForTheHostWithAndWithoutSources) {
    const ManifestPtr manifest = parse(nullptr, valid_manifest());
    ASSERT_TRUE(manifest);
    tarven_buffer out{nullptr, 0};
    // to_json with flag 0 gives the same text as to_json_basic, and flag 1 adds the source
    // members.
    ASSERT_EQ(tarven_manifest_to_json_basic(manifest.get(), &out), TARVEN_OK);
    const std::string basic = buffer_text(out);
    ASSERT_EQ(tarven_manifest_to_json(manifest.get(), 1, &out), TARVEN_OK);
    const std::string sourced = buffer_text(out);
    ASSERT_EQ(tarven_manifest_to_json(manifest.get(), 0, &out), TARVEN_OK);
    EXPECT_EQ(buffer_text(out), basic);
    // Each output ends with one newline, which is cut off before Python parses it.
    ASSERT_EQ(basic.back(), '\n');
    tarven::test::expect_python_round_trip(basic.substr(0, basic.size() - 1));
    tarven::test::expect_python_round_trip(sourced.substr(0, sourced.size() - 1));
    // Python: dropping the four source members from the sourced text gives the basic one.
    const auto stripped = tarven::test::run_python_script(
        "import json,sys\n"
        "def strip(v):\n"
        "  if isinstance(v,dict): return {k:strip(x) for k,x in v.items() if k not in "
        "('source','project_url','license','hosted_by_tarven')}\n"
        "  if isinstance(v,list): return [strip(x) for x in v]\n"
        "  return v\n"
        "sys.stdout.write(json.dumps(strip(json.loads(sys.stdin.read())),separators=(',',':')))",
        sourced);
    ASSERT_TRUE(stripped);
    EXPECT_NE(sourced, basic);
    // json.dumps keeps key order and uses compact separators, so this equality shows the sourced
    // text is the basic text plus those four members, with nothing else changed in order or
    // spacing.
    EXPECT_EQ(*stripped + "\n", basic);
    EXPECT_EQ(tarven_manifest_to_json(nullptr, 1, &out), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(tarven_manifest_to_json_basic(manifest.get(), nullptr), TARVEN_E_INVALID_ARGUMENT);
}

TEST(ManifestEntries, SummaryJson) {
    tarven_error error;
    tarven_error_init(&error);
    tarven_buffer out{nullptr, 0};
    // Empty input is an answer, not a failure: the status is OK, and the JSON carries ok false and
    // the parse error.
    ASSERT_EQ(tarven_manifest_summary_json(nullptr, 0, &out, &error), TARVEN_OK);
    EXPECT_EQ(buffer_text(out), "{\"ok\":false,\"error\":\"Manifest JSON is empty\"}\n");
    const std::string text = valid_manifest();
    ASSERT_EQ(tarven_manifest_summary_json(text.data(), text.size(), &out, &error), TARVEN_OK);
    const std::string summary = buffer_text(out);
    const ManifestPtr manifest = parse(nullptr, text);
    ASSERT_EQ(tarven_manifest_to_json_basic(manifest.get(), &out), TARVEN_OK);
    // For a valid manifest, the summary is exactly the basic JSON of the parsed manifest.
    EXPECT_EQ(summary, buffer_text(out));
    EXPECT_EQ(tarven_manifest_summary_json(nullptr, 1, &out, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "json and out_json are required");
}

TEST(ManifestEntries, SpawnLockWindowByTheHostClock) {
    tarven::test::TestHost host;
    const ManifestPtr manifest =
        parse(nullptr, with_spawn_lock(R"({"model": "merrin", "from": "2026-01-10", "until": "2026-01-20"})"));
    ASSERT_TRUE(manifest);
    struct Case {
        int64_t seconds;
        int32_t active;
    };
    // The window runs from wall second 1768003200 up to but not including 1768867200, a span of
    // 864000 seconds, or ten days of 86400; the second before the start and the end second itself
    // both report 0.
    const Case cases[] = {
        {1768003199, 0},  // 2026-01-09T23:59:59Z
        {1768003200, 1},  // 2026-01-10T00:00:00Z, the first day
        {1768867199, 1},  // 2026-01-19T23:59:59Z
        {1768867200, 0},  // 2026-01-20T00:00:00Z, "until" is not included
    };
    tarven_context* ctx = host.context();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        host.clock.wall_seconds = c.seconds;
        int32_t active = 7;
        ASSERT_EQ(tarven_manifest_is_active(manifest.get(), ctx, &active, nullptr), TARVEN_OK);
        EXPECT_EQ(active, c.active);
    }
    // A null spawn_lock parses and is never active.
    const ManifestPtr without = parse(nullptr, with_spawn_lock("null"));
    int32_t active = 7;
    ASSERT_EQ(tarven_manifest_is_active(without.get(), ctx, &active, nullptr), TARVEN_OK);
    EXPECT_EQ(active, 0);

    tarven_error error;
    tarven_error_init(&error);
    // When the clock reports the time as unknown, the call is refused and active keeps its 7.
    host.clock.wall_known = false;
    active = 7;
    EXPECT_EQ(tarven_manifest_is_active(manifest.get(), ctx, &active, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "the host clock reported that the time is unknown");
    EXPECT_EQ(active, 7);
    EXPECT_EQ(tarven_manifest_is_active(nullptr, ctx, &active, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "manifest, ctx and out_active are required");

    // A host built without clocks gives a context with no clock, and the call is refused the same
    // way.
    tarven::test::TestHost no_clock;
    no_clock.with_clocks = false;
    EXPECT_EQ(tarven_manifest_is_active(manifest.get(), no_clock.context(), &active, &error),
              TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "the context has no clock");
}

}  // namespace
