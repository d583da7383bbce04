// The bounds of what the album reads from a site file: entries beyond them
// are left out and logged, chips are few whatever the categories, and a file
// heavier than any album is not read at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

#include <QStringList>
#include <QtGlobal>

#include "qt/album/site_bounds.hpp"
#include "qt/album/site_files.hpp"
#include "qt/album/snapshot.hpp"
#include "qstring_printer.hpp"

namespace tarven::qt::album {

// Defined in the album namespace so gtest finds it by argument-dependent lookup and prints both
// counts on failure.
void PrintTo(const JsonWeight& weight, std::ostream* out) {
    *out << "{values " << weight.values << ", filled " << weight.filledContainers << "}";
}

namespace {

// The album's warnings while it lives.
class LoggedWarnings {
public:
    // The previous handler is kept so the destructor can restore it.
    LoggedWarnings() { previous_ = qInstallMessageHandler(&LoggedWarnings::keep); }
    ~LoggedWarnings() {
        qInstallMessageHandler(previous_);
        // The list is static, so it is cleared here for the next instance to start empty.
        lines().clear();
    }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    // A function-local static, because keep is a plain function pointer and has no object to store
    // into.
    static QStringList& lines() {
        static QStringList kept;
        return kept;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // Only warnings of the tarven.album category are kept; every other message is dropped
        // while the handler is installed.
        if (type == QtWarningMsg && qstrcmp(context.category, "tarven.album") == 0) lines().append(text);
    }
    QtMessageHandler previous_ = nullptr;
};

// `count` copies of `entry`, separated by commas; `%1` in it becomes the
// copy's number, five digits wide.
QByteArray repeated(QByteArrayView entry, qsizetype count) {
    const qsizetype mark = entry.indexOf("%1");
    const QByteArrayView before = mark < 0 ? entry : entry.first(mark);
    const QByteArrayView after = mark < 0 ? QByteArrayView() : entry.sliced(mark + 2);
    QByteArray list;
    // Each copy grows by 4: five digits replace the two characters of %1, plus one comma.
    list.reserve(count * (entry.size() + 4));
    char number[8];
    for (qsizetype i = 0; i < count; ++i) {
        if (i > 0) list += ',';
        list += before;
        // snprintf returns the digits written, for example 5 for "00042", so exactly those are
        // appended.
        if (mark >= 0) list.append(number, std::snprintf(number, sizeof number, "%05lld", static_cast<long long>(i)));
        list += after;
    }
    return list;
}

// Every scalar, key, array and object counts as a value, and an array or object counts as filled
// once it holds something. For example "[[0],{\"a\":[]}]" has 6 values, with the outer array, [0]
// and the object filled. Brackets inside strings count for nothing.
TEST(WeighJson, CountsValuesAndTheArraysAndObjectsThatHoldSomething) {
    const struct {
        const char* json;
        JsonWeight weight;
    } cases[] = {
        {"", {0, 0}},
        {"[]", {1, 0}},
        {"[ \n\t]", {1, 0}},
        {"{}", {1, 0}},
        {"[0]", {2, 1}},
        {"[-1.5e+10, true, null, false]", {5, 1}},
        {"[[],{}]", {3, 1}},
        {"[[0],{\"a\":[]}]", {6, 3}},
        {R"(["[1]", "{\"a\":[2]}", "\\"])", {4, 1}},
        {R"({"[": [1], "\\\"[": {"x": 2}})", {8, 3}},
        {"[[[", {3, 2}},
        {"\"[1]", {1, 0}},
        {"\"ends in an escape\\", {1, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(weighJson(c.json, {1000, 1000}), c.weight) << c.json;
    // Counting stops just past either limit.
    EXPECT_EQ(weighJson("[[0],[0],[0],[0],[0]]", {1000, 2}), (JsonWeight{4, 3}));
    // The outer array and three zeros make 4 values, one past the limit of 3.
    EXPECT_EQ(weighJson("[0,0,0,0,0]", {3, 1000}), (JsonWeight{4, 1}));
}

TEST(SiteBounds, MasterEntriesBeyondTheBoundsAreLeftOutAndLogged) {
    // Every list is one entry over its bound. The first card holds a grid one over maxGridEntries,
    // then maxCards more cards follow, for maxCards + 1 cards in all.
    const QByteArray grid = "[" + repeated("\"g%1\"", maxGridEntries + 1) + "]";
    const QByteArray bytes = "{\"cats\":[" + repeated("[\"c%1\"]", maxCategories + 1) + "],\"items\":{" +
                             repeated("\"i%1\":0", maxItems + 1) + "},\"cards\":[[0,\"i00000\"," + grid + "]," +
                             repeated("[1,\"i%1\"]", maxCards) + "]}";
    const LoggedWarnings warnings;
    Master master;
    ASSERT_TRUE(parseMaster(bytes, master));
    ASSERT_EQ(master.categories.size(), maxCategories);
    EXPECT_EQ(master.categories.last().name, QStringLiteral("c%1").arg(maxCategories - 1, 5, 10, QChar(u'0')));
    ASSERT_EQ(master.items.size(), maxItems);
    EXPECT_TRUE(master.items.contains("i00000"));
    EXPECT_FALSE(master.items.contains(QStringLiteral("i%1").arg(maxItems)));
    ASSERT_EQ(master.cards.size(), maxCards);
    // The first kept card is the grid card, so the repeated cards kept run from 0 to maxCards - 2.
    EXPECT_EQ(master.cards.last().itemId, QStringLiteral("i%1").arg(maxCards - 2, 5, 10, QChar(u'0')));
    // The file gives no total, so the total follows the kept cards, not the maxCards + 1 in the
    // file.
    EXPECT_EQ(master.total, maxCards);
    ASSERT_EQ(master.cards.first().grid.size(), maxGridEntries);
    EXPECT_EQ(master.cards.first().grid.last(), QStringLiteral("g%1").arg(maxGridEntries - 1, 5, 10, QChar(u'0')));
    // The texts show the bounds: 1000 categories, 50000 items, 50000 cards, 64 grid entries.
    EXPECT_EQ(LoggedWarnings::lines(),
              QStringList({"The recipe master holds 1001 categories; the album reads the first 1000 and leaves out 1.",
                           "The recipe master holds 50001 items; the album reads the first 50000 and leaves out 1.",
                           "The recipe master holds 50001 recipe cards; the album reads the first 50000 and leaves out 1.",
                           "1 recipe cards hold grids of more than 64 entries; the rest of each is left out."}));
}

TEST(SiteBounds, FortyThousandBrandCategoriesMakeFewChips) {
    // 440 KB of categories that all carry a brand's name.
    const QByteArray bytes = "{\"cats\":[" + repeated("[\"Merrin\"]", 40000) + "],\"items\":{},\"cards\":[]}";
    const LoggedWarnings warnings;
    Master master;
    ASSERT_TRUE(parseMaster(bytes, master));
    const SnapshotHandle snapshot = buildSnapshot(std::move(master), {}, QStringLiteral("en"));
    ASSERT_EQ(snapshot->chips.size(), maxChips);
    // Each chip pairs the name with the index of its category, 0 to maxChips - 1.
    for (int i = 0; i < maxChips; ++i) EXPECT_EQ(snapshot->chips.at(i), (Chip{QStringLiteral("Merrin"), i}));
    // value(1) checks the second warning and gives an empty text instead of failing when fewer
    // were logged.
    EXPECT_EQ(LoggedWarnings::lines().value(1),
              "The recipe master names 1000 brand categories; the album shows chips for the first 16.");
}

TEST(SiteBounds, AFileHeavierThanAnyAlbumIsNotRead) {
    const QByteArray empty = R"({"cats":[],"items":{},"cards":[)";
    // Seven values besides the cards: the object, three keys and three lists;
    // of them the object and the card list hold something.
    const qsizetype emptyCards = maxJsonWeight.values - 7;
    EXPECT_EQ(weighJson(empty + repeated("[]", emptyCards) + "]}", maxJsonWeight),
              (JsonWeight{maxJsonWeight.values, 2}));
    // Each "[0]" adds two values and one filled array; with the object and card list, filledCards
    // of them reach exactly the filled limit.
    const qsizetype filledCards = maxJsonWeight.filledContainers - 2;
    EXPECT_EQ(weighJson(empty + repeated("[0]", filledCards) + "]}", maxJsonWeight),
              (JsonWeight{7 + 2 * filledCards, maxJsonWeight.filledContainers}));

    const LoggedWarnings warnings;
    Master earlier;
    // A non-default total makes any change by a refused parse visible.
    earlier.total = 7;
    for (const QByteArray& heavy :
         {empty + repeated("[]", emptyCards + 1) + "]}", empty + repeated("[0]", filledCards + 1) + "]}"}) {
        Master master = earlier;
        EXPECT_FALSE(parseMaster(heavy, master));
        EXPECT_EQ(master, earlier);
    }
    // The overlay is refused as a whole, its readable category name included.
    const QByteArray heavyOverlay = "{\"cat_names\":[\"Merrin\"],\"pad\":[" + repeated("[0]", filledCards + 1) + "]}";
    EXPECT_EQ(parseOverlay(heavyOverlay), Overlay{});
    EXPECT_EQ(LoggedWarnings::lines(),
              QStringList({"The recipe master holds more than 1500000 values, far more than any album; it is not read.",
                           "The recipe master holds more than 300000 arrays and objects, far more than any album; it "
                           "is not read.",
                           "The language overlay holds more than 300000 arrays and objects, far more than any album; "
                           "it is not read."}));
}

TEST(SiteBounds, OverlayEntriesBeyondTheBoundsAreLeftOut) {
    const QByteArray bytes = "{\"cat_names\":[" + repeated("\"n%1\"", maxCategories + 1) + "],\"items\":{" +
                             repeated("\"i%1\":\"name\"", maxItems + 1) + "}}";
    const LoggedWarnings warnings;
    const Overlay overlay = parseOverlay(bytes);
    EXPECT_EQ(overlay.categoryNames.size(), maxCategories);
    EXPECT_EQ(overlay.itemNames.size(), maxItems);
    EXPECT_FALSE(overlay.itemNames.contains(QStringLiteral("i%1").arg(maxItems)));
    // One warning each for the category names and the item names left out.
    EXPECT_EQ(LoggedWarnings::lines().size(), 2);
}

}  // namespace
}  // namespace tarven::qt::album
