/*
 * Checks the command-line helpers (window size, first page, option or environment) and the smoke
 * rule. `smokeTick` is driven one tick at a time with a chosen busy pattern, and the trace records
 * when it opens the product page, selects an album row and finishes.
 */
#include "qt/app/command_line.hpp"
#include "qt/app/smoke_rule.hpp"

#include <gtest/gtest.h>

namespace tarven::qt {
namespace {

// The value must split on lowercase x into exactly two non-empty parts, since empty pieces from
// leading, trailing or doubled x are skipped. A part that is not a number, or that overflows,
// becomes 0 rather than failing the parse.
TEST(WindowSize, SplitsAtLowerCaseXIntoTwoNumbers) {
    const struct {
        QString value;
        std::optional<QSize> size;
    } cases[] = {
        {"1280x720", QSize(1280, 720)},
        {"1280X720", std::nullopt},
        {"1280x720x2", std::nullopt},
        {"1280", std::nullopt},
        {"abcx720", QSize(0, 720)},
        {"x1280xx720x", QSize(1280, 720)},
        {"99999999999x720", QSize(0, 720)},
        {"", std::nullopt},
    };
    for (const auto& testCase : cases) EXPECT_EQ(parseWindowSize(testCase.value), testCase.size) << testCase.value.toStdString();
}

// The key is lowercased, "product" maps to "discover", and an empty key stays empty.
TEST(FirstPage, LowerCasesAndOpensDiscoverForProduct) {
    EXPECT_EQ(firstPageKey("Product"), "discover");
    EXPECT_EQ(firstPageKey("SETTINGS"), "settings");
    EXPECT_EQ(firstPageKey(""), "");
}

// A variable that is set but empty still wins over nothing, giving "". The variable stays set in
// this test process afterwards.
TEST(OptionOrEnvironment, AnEmptyOptionCountsAsAbsent) {
    qputenv("TARVEN_TEST_CHOICE", "dark");
    EXPECT_EQ(optionOrEnvironment("", "TARVEN_TEST_CHOICE"), "dark");
    EXPECT_EQ(optionOrEnvironment("light", "TARVEN_TEST_CHOICE"), "light");
    qputenv("TARVEN_TEST_CHOICE", "");
    EXPECT_EQ(optionOrEnvironment("", "TARVEN_TEST_CHOICE"), "");
}

// Runs ticks until the rule finishes; records the ticks of each action.
struct SmokeTrace {
    // 0 means the action never fired within the loop.
    int finishedAt = 0;
    int productAt = 0;
    int albumAt = 0;
};

// Ticks are numbered from 1 and capped at 1000. The loop stops at the first finish, and a repeated
// action records its last tick.
SmokeTrace runSmoke(const std::function<bool(int)>& busyAt, bool productPage, int albumRow) {
    SmokeCounters counters;
    SmokeTrace trace;
    for (int n = 1; n <= 1000 && trace.finishedAt == 0; ++n) {
        const SmokeActions actions = smokeTick(counters, busyAt(n), productPage, albumRow);
        if (actions.openProduct) trace.productAt = n;
        if (actions.selectAlbumRow) trace.albumAt = n;
        if (actions.finish) trace.finishedAt = n;
    }
    return trace;
}

// Idle from the start, the rule finishes at 15; always busy, at 200. Busy through tick 30, it
// finishes at 45, 15 ticks after the last busy one. The product page opens at tick 5 and the album
// row is selected at 10, whether or not the program is busy. A row text that is not a number, is
// negative or exceeds 32 bits ("4294967296") becomes -1, and nothing is selected.
TEST(SmokeRule, EndsWhenIdleLongEnoughOrAtTheLastTick) {
    const struct {
        const char* name;
        std::function<bool(int)> busyAt;
        bool productPage;
        QString albumSelect;
        SmokeTrace expected;
    } cases[] = {
        {"never busy", [](int) { return false; }, false, "", {15, 0, 0}},
        {"always busy", [](int) { return true; }, false, "", {200, 0, 0}},
        {"busy until tick 30", [](int n) { return n <= 30; }, true, "3", {45, 5, 10}},
        {"product page", [](int) { return false; }, true, "", {15, 5, 0}},
        {"album row 3", [](int) { return false; }, false, "3", {15, 0, 10}},
        {"album row abc", [](int) { return false; }, false, "abc", {15, 0, 0}},
        {"album row -2", [](int) { return false; }, false, "-2", {15, 0, 0}},
    };
    for (const auto& testCase : cases) {
        const SmokeTrace trace = runSmoke(testCase.busyAt, testCase.productPage, albumRowFrom(testCase.albumSelect));
        EXPECT_EQ(trace.finishedAt, testCase.expected.finishedAt) << testCase.name;
        EXPECT_EQ(trace.productAt, testCase.expected.productAt) << testCase.name;
        EXPECT_EQ(trace.albumAt, testCase.expected.albumAt) << testCase.name;
    }
    EXPECT_EQ(albumRowFrom("abc"), -1);
    EXPECT_EQ(albumRowFrom("3"), 3);
    EXPECT_EQ(albumRowFrom("4294967296"), -1);
}

}  // namespace
}  // namespace tarven::qt
