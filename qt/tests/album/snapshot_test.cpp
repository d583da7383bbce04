// Building a snapshot (chips, hidden brands, brand order, names per
// language), the search folding and the filter.
#include <gtest/gtest.h>

#include <vector>

#include "qt/album/naming.hpp"
#include "qt/album/search_fold.hpp"
#include "qt/album/site_files.hpp"
#include "qstring_printer.hpp"
#include "qt/album/snapshot.hpp"

namespace tarven::qt::album {
namespace {

// Categories: two "Merrin", near misses of it, a hidden brand, one with no
// cards. Cards: hidden by category, by item id, by item name, by a grid
// entry; kept despite a "#" grid entry; out-of-range categories.
const char* const fixtureMaster = R"({
  "cats": [["Merrin"], ["ZENTH"], [" Merrin"], ["merrin"], ["Varro"], ["Merrin"], ["Plumet"]],
  "items": {
    "oak": ["樫", "Oak", "oak_log"],
    "stone": ["石", "  ", "stone"],
    "tool": ["道具", "Tool", "tool"],
    "gem": ["宝石", " quorine ", "gem"],
    "potion": ["ポーション", "Potion", "potion"]
  },
  "cards": [
    [1, "oak"],
    [0, "stone"],
    [2, "oak"],
    [9, "tool"],
    [4, "oak"],
    [5, "tool", ["#quorine", "", "oak"]],
    [6, "oak", ["oak", "gem"]],
    [0, " Quorine "],
    [1, "gem"],
    [3, "ghost"],
    [-1, "oak", null, 1, "", "樫の木 Épée"],
    [6, "potion"]
  ]
})";

// Blank names must fall back to the master's.
const char* const fixtureOverlay = R"({
  "cat_names": ["Merrin FR", "", "ignored", "", "", " "],
  "items": {"oak": "Chêne", "tool": "   "}
})";

// Parses the fixture master and builds a snapshot from it with the fixture overlay for `language`.
// EXPECT_TRUE reports a failed parse but still lets the build run, so the row checks show what
// went wrong. Each call yields a fresh handle.
SnapshotHandle fixtureSnapshot(const QString& language) {
    Master master;
    EXPECT_TRUE(parseMaster(fixtureMaster, master));
    return buildSnapshot(std::move(master), parseOverlay(fixtureOverlay), language);
}

// One expected entry of `snapshot.rows`. `card` is the index into the master's cards, and
// `category` is the card's category value as written, which may be out of range (9, -1).
struct ExpectedRow {
    int card;
    int category;
    QString name;
    QString texture;
};

// The ASSERT on size stops the loop before it could index past either list. Each row must also
// carry `foldedName` equal to `foldForSearch(name)`, so the stored search key always follows the
// shown name.
void expectRows(const Snapshot& snapshot, const QList<ExpectedRow>& expected) {
    ASSERT_EQ(snapshot.rows.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const CardRow& row = snapshot.rows.at(i);
        EXPECT_EQ(row.card, expected[i].card) << "row " << i;
        EXPECT_EQ(row.category, expected[i].category) << "row " << i;
        EXPECT_EQ(row.name, expected[i].name) << "row " << i;
        EXPECT_EQ(row.texture, expected[i].texture) << "row " << i;
        EXPECT_EQ(row.foldedName, foldForSearch(row.name)) << "row " << i;
    }
}

// The fixture's 12 cards give 8 rows. Only categories 0, 5, 1 and 6 get chips, and their rows come
// first in that order; the other visible cards follow in card order (2, 3, 9, 10). Chip labels: in
// en and fr, category 0 takes the overlay's "Merrin FR"; category 5 has the blank overlay " " and
// category 1 has "", so they keep the master's names; category 6 lies past the overlay's list and
// stays Plumet. For fr, oak shows Chêne and tool's blank overlay gives way to Tool.
TEST(BuildSnapshot, ChipsAndRowsInBrandOrderPerLanguage) {
    const struct {
        QString language;
        QStringList chipLabels;
        QStringList rowNames;
    } cases[] = {
        {"ja",
         {"Merrin", "Merrin", "ZENTH", "Plumet"},
         {"石", "道具", "樫", "ポーション", "樫", "道具", "ghost", "樫"}},
        {"en",
         {"Merrin FR", "Merrin", "ZENTH", "Plumet"},
         {"stone", "Tool", "Oak", "Potion", "Oak", "Tool", "ghost", "Oak"}},
        {"fr",
         {"Merrin FR", "Merrin", "ZENTH", "Plumet"},
         {"石", "Tool", "Chêne", "Potion", "Chêne", "Tool", "ghost", "Chêne"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        const SnapshotHandle snapshot = fixtureSnapshot(c.language);
        ASSERT_TRUE(snapshot);
        EXPECT_EQ(snapshot->language, c.language);
        ASSERT_EQ(snapshot->chips.size(), 4);
        const QList<int> chipCategories{0, 5, 1, 6};
        for (qsizetype i = 0; i < 4; ++i) {
            EXPECT_EQ(snapshot->chips.at(i).label, c.chipLabels.at(i));
            EXPECT_EQ(snapshot->chips.at(i).category, chipCategories.at(i));
        }
        const QStringList& n = c.rowNames;
        expectRows(*snapshot, {{1, 0, n[0], "stone"},
                               {5, 5, n[1], "tool"},
                               {0, 1, n[2], "oak_log"},
                               {11, 6, n[3], "potion"},
                               {2, 2, n[4], "oak_log"},
                               {3, 9, n[5], "tool"},
                               {9, 3, n[6], ""},
                               {10, -1, n[7], "oak_log"}});
        EXPECT_EQ(snapshot->master.cards.size(), 12);
    }
}

// Without categories there are no chips, and rows keep card order with the category values
// untouched. Names fall back to the item id because `items` is empty, and textures are empty.
TEST(BuildSnapshot, NoCategoriesKeepsCardOrder) {
    Master master;
    ASSERT_TRUE(parseMaster(R"({"cats":[],"items":{},"cards":[[3,"b"],[0,"a"],[-1,"c"]]})",
                            master));
    const SnapshotHandle snapshot = buildSnapshot(std::move(master), Overlay{}, "en");
    EXPECT_TRUE(snapshot->chips.isEmpty());
    expectRows(*snapshot, {{0, 3, "b", ""}, {1, 0, "a", ""}, {2, -1, "c", ""}});
}

// Either argument is enough to hide a brand. Matching ignores case and surrounding spaces,
// including the ideographic space U+3000, but a longer text that only contains the brand does not
// match.
TEST(HiddenBrand, KeysAndNames) {
    EXPECT_TRUE(isHiddenBrand(" VARRO ", ""));
    EXPECT_TRUE(isHiddenBrand("x", "\u3000quorine"));
    EXPECT_TRUE(isHiddenBrand("", "vArRo"));
    EXPECT_FALSE(isHiddenBrand("quorine2", "Varro Stone"));
}

// Full-width ASCII becomes ASCII, U+3000 becomes a plain space, and full-width katakana, including
// small forms and ヶ, becomes hiragana. The prolonged mark, the middle dot, ヷ and half-width
// katakana stay as they are. Latin text is lowercased with its accents kept.
TEST(FoldForSearch, FoldsCaseWidthAndKatakanaOnly) {
    const struct {
        QString text;
        QString folded;
    } cases[] = {
        {"ＡＢＣ！～", "abc!~"},
        {"a\u3000b", "a b"},
        {"カタカナァヶ", "かたかなぁゖ"},
        {"ー・ヷｶﾀｶﾅｦ", "ー・ヷｶﾀｶﾅｦ"},
        {"ÉPÉE", "épée"},
        {"ひらがな", "ひらがな"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(foldForSearch(c.text), c.folded) << c.text.toStdString();
    }
}

// Results are indices into `snapshot.rows`. Both -1 and -7 act as no category filter. An empty
// query or one made only of spaces keeps every row, and outer spaces are trimmed (" gh "), while
// inner ones stay ("gh ost"). Half-width ﾎﾟｰｼｮﾝ finds nothing because folding leaves it unchanged.
// Row 7 (card 10) is found by the text in its sixth field, which is not its shown name. Category 9
// still selects its row, but hidden category 4 and 100 give none.
TEST(FilterCards, CategoryAndFoldedSubstring) {
    const SnapshotHandle ja = fixtureSnapshot("ja");
    const SnapshotHandle en = fixtureSnapshot("en");
    const struct {
        const Snapshot& snapshot;
        int category;
        QString query;
        std::vector<int> rows;
    } cases[] = {
        {*ja, -1, "", {0, 1, 2, 3, 4, 5, 6, 7}},
        {*ja, -1, "   ", {0, 1, 2, 3, 4, 5, 6, 7}},
        {*ja, -1, "\u3000", {0, 1, 2, 3, 4, 5, 6, 7}},
        {*ja, -1, "ぽーしょん", {3}},
        {*ja, -1, "ポーション", {3}},
        {*ja, -1, "ﾎﾟｰｼｮﾝ", {}},
        {*ja, -1, "ＧＨＯＳＴ", {6}},
        {*ja, -1, " gh ", {6}},
        {*ja, -1, "gh ost", {}},
        {*ja, -1, "の木", {7}},
        {*en, -1, "ÉPÉE", {7}},
        {*ja, -7, "樫", {2, 4, 7}},
        {*ja, 0, "", {0}},
        {*ja, 9, "", {5}},
        {*ja, 4, "", {}},
        {*ja, 6, "樫", {}},
        {*ja, 100, "", {}},
    };
    for (const auto& c : cases) {
        // Compared as std::vector: Qt 6.4's QList<int>::operator== hands memcmp a
        // null pointer for an empty list, which UBSan reports.
        const QList<int> rows = filterCards(c.snapshot, c.category, c.query);
        EXPECT_EQ(std::vector<int>(rows.cbegin(), rows.cend()), c.rows)
            << c.category << " " << c.query.toStdString();
    }
}

}  // namespace
}  // namespace tarven::qt::album
