/*
 * Tests the version entries (compare, compare_hotfix and is_newer), which share one argument
 * shape: two texts, an int32 out value and an error record. A generic `call` runs any of them and
 * returns status, result and message. `Text` keeps pointer and length apart, so a null pointer can
 * be paired with any length to probe how absent and empty texts are told apart.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <tarven/tarven.h>

namespace {

struct Outcome {
    int status;
    int32_t result;
    std::string message;
};

// A text argument: absent is a null pointer with the given length.
struct Text {
    const char* data;
    uint64_t length;
};
// char_traits length counts the bytes before the terminator, so "1.10" gives 4.
Text text(const char* s) { return {s, std::char_traits<char>::length(s)}; }
Text null_text(uint64_t length = 0) { return {nullptr, length}; }

template <class Entry>
Outcome call(Entry entry, Text a, Text b) {
    tarven_error error;
    tarven_error_init(&error);
    int32_t result = 77;
    const int status = entry(a.data, a.length, b.data, b.length, &result, &error);
    // The error record's code must mirror the returned status on every call, success included.
    EXPECT_EQ(error.code, status);
    return {status, result, error.message};
}

TEST(VersionEntries, CompareAndHotfixOrder) {
    // Trailing zero parts don't change the order, surrounding spaces are ignored, and parts
    // compare as numbers, so 10 is above 9 and 1.2 is below 1.10.
    EXPECT_EQ(call(tarven_version_compare, text("1.0"), text("1.0.0")).result, 0);
    EXPECT_EQ(call(tarven_version_compare, text(" 1.2.10 "), text("1.2.9")).result, 1);
    EXPECT_EQ(call(tarven_version_compare, text("1.2"), text("1.10")).result, -1);
    // For the hotfix order, "1.2.3-hotfix" sorts below "1.2.3a" and "1.2.3b" above
    // "1.2.3a-hotfix".
    EXPECT_EQ(call(tarven_version_compare_hotfix, text("1.2.3-hotfix"), text("1.2.3a")).result, -1);
    EXPECT_EQ(call(tarven_version_compare_hotfix, text("1.2.3b"), text("1.2.3a-hotfix")).result, 1);
    // is_newer answers 1 or 0; equal versions such as 1.9 and 1.9.0 are not newer.
    EXPECT_EQ(call(tarven_version_is_newer, text("2.0"), text("1.9")).result, 1);
    EXPECT_EQ(call(tarven_version_is_newer, text("1.9"), text("1.9.0")).result, 0);
}

TEST(VersionEntries, AbsentAndEmptyTexts) {
    // For compare a null pointer with length 0 is the empty text, which is no version.
    const Outcome empty_a = call(tarven_version_compare, null_text(), text("1.0"));
    EXPECT_EQ(empty_a.status, TARVEN_E_VERSION);
    // The message names the failing side, (a) or (b).
    EXPECT_NE(empty_a.message.find("(a)"), std::string::npos) << empty_a.message;
    EXPECT_EQ(empty_a.result, 77);
    // For is_newer a null pointer is absent whatever its length.
    EXPECT_EQ(call(tarven_version_is_newer, text("0.1"), null_text(5)).result, 1);
    // The first text of is_newer is the candidate: an absent candidate is a version error, while
    // an absent second text still gives 1.
    const Outcome no_candidate = call(tarven_version_is_newer, null_text(), text("1.0"));
    EXPECT_EQ(no_candidate.status, TARVEN_E_VERSION);
    EXPECT_NE(no_candidate.message.find("candidate"), std::string::npos) << no_candidate.message;
    EXPECT_EQ(call(tarven_version_compare_hotfix, null_text(), text("1.0")).status, TARVEN_E_VERSION);
    const Outcome bad_b = call(tarven_version_compare, text("1.0"), text("1.x"));
    EXPECT_EQ(bad_b.status, TARVEN_E_VERSION);
    EXPECT_NE(bad_b.message.find("(b)"), std::string::npos) << bad_b.message;
}

TEST(VersionEntries, RefusedArguments) {
    // A null pointer with length 3 is an argument error, not a version error.
    const Outcome null_with_length = call(tarven_version_compare, null_text(3), text("1"));
    EXPECT_EQ(null_with_length.status, TARVEN_E_INVALID_ARGUMENT);
    EXPECT_EQ(null_with_length.message,
              "a and b need a pointer unless their length is 0, and out_result is required");
    tarven_error error;
    tarven_error_init(&error);
    EXPECT_EQ(tarven_version_compare("1", 1, "1", 1, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "a and b need a pointer unless their length is 0, and out_result is required");
    // Each entry names its own out parameter in the refusal.
    EXPECT_EQ(tarven_version_is_newer("1", 1, "1", 1, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "out_is_newer is required");
    EXPECT_EQ(tarven_version_compare_hotfix("1", 1, "1", 1, nullptr, &error), TARVEN_E_INVALID_ARGUMENT);
    EXPECT_STREQ(error.message, "out_result is required");
    // Without an error record the status is the same.
    EXPECT_EQ(tarven_version_compare("1", 1, "x", 1, nullptr, nullptr), TARVEN_E_INVALID_ARGUMENT);
    int32_t result = 0;
    // The bad "x" is only reported once out_result is given, so arguments are checked before
    // either text is parsed.
    EXPECT_EQ(tarven_version_compare("1", 1, "x", 1, &result, nullptr), TARVEN_E_VERSION);
}

}  // namespace
