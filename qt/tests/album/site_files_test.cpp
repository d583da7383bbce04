// The master and overlay readers, the texture rule and the site paths.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "qt/album/site_files.hpp"
#include "qstring_printer.hpp"

namespace tarven::qt::album {
namespace {

// Wraps a card list in a master whose other lists are empty.
QByteArray wrapCards(const char* cards) {
    return QByteArray(R"({"cats":[],"items":{},"cards":)") + cards + "}";
}

// A master the unusable inputs must leave untouched.
Master earlierMaster() {
    // Every field differs from a default Master, so any partial write by a failed parse shows.
    Master master;
    master.total = 7;
    master.categories = {Category{QStringLiteral("Merrin"), QStringLiteral("m"), 3}};
    master.items.insert(QStringLiteral("oak"), Item{QStringLiteral("樫"), QStringLiteral("Oak"),
                                                     QStringLiteral("oak")});
    master.cards = {RecipeCard{}};
    return master;
}

// The empty input, wrong top-level types, an unclosed object, a trailing comma, items as a list,
// cards or cats as objects, and a missing cats key are all refused.
TEST(ParseMaster, UnusableInputsLeaveTheMasterAsItWas) {
    const char* inputs[] = {
        "",
        "[]",
        "null",
        R"({"cats":[],"items":{},"cards":[])",
        R"({"cats":[],"items":{},"cards":[],})",
        R"({"cats":[],"items":[],"cards":[]})",
        R"({"cats":[],"items":{},"cards":{}})",
        R"({"cats":{},"items":{},"cards":[]})",
        R"({"items":{},"cards":[]})",
    };
    for (const char* input : inputs) {
        Master master = earlierMaster();
        EXPECT_FALSE(parseMaster(QByteArray(input), master)) << input;
        EXPECT_EQ(master, earlierMaster()) << input;
    }
}

TEST(ParseMaster, EmptyListsAreUsable) {
    Master master = earlierMaster();
    ASSERT_TRUE(parseMaster(R"({"cats":[],"items":{},"cards":[]})", master));
    // Success replaces every field, the total included: with no cards the total becomes 0.
    EXPECT_EQ(master, Master{});
}

struct CardCase {
    const char* cards;
    RecipeCard expected;
};

std::ostream& operator<<(std::ostream& out, const CardCase& c) {
    return out << c.cards;
}

class ParseCard : public testing::TestWithParam<CardCase> {};

// Each position takes a default when its type is wrong. 2.9 becomes 2, a count of -1.5 becomes -1,
// and ±1e10 give int32Min. A text category gives -1, while the third field is true only when the
// grid position is an array. Grid entries that are not texts become empty, texts are kept
// unstripped, extra positions are ignored, and a card that is not an array gets category -1.
TEST_P(ParseCard, ReadsEveryPositionLeniently) {
    Master master;
    ASSERT_TRUE(parseMaster(wrapCards(GetParam().cards), master));
    ASSERT_EQ(master.cards.size(), 1);
    EXPECT_EQ(master.cards.at(0), GetParam().expected);
}

constexpr int int32Min = std::numeric_limits<int>::min();

INSTANTIATE_TEST_SUITE_P(
    Cards, ParseCard,
    testing::Values(
        CardCase{R"([[2, "oak"]])", {2, "oak", false, {}, 1, {}, {}}},
        CardCase{R"([[2.9, "oak", null, -1.5]])", {2, "oak", false, {}, -1, {}, {}}},
        CardCase{R"([[1e10, "oak"]])", {int32Min, "oak", false, {}, 1, {}, {}}},
        CardCase{R"([[-1e10, "oak"]])", {int32Min, "oak", false, {}, 1, {}, {}}},
        CardCase{R"([["2", "oak", [], "4"]])", {-1, "oak", true, {}, 1, {}, {}}},
        CardCase{R"([[0, "oak", [], 4]])", {0, "oak", true, {}, 4, {}, {}}},
        CardCase{R"([[0, "oak", ["oak", null, 5, "#tag"]]])",
                 {0, "oak", true, {"oak", "", "", "#tag"}, 1, {}, {}}},
        CardCase{R"([[0, " oak ", {"a":1}, 3, " by hand ", " find me ", "extra"]])",
                 {0, " oak ", false, {}, 3, " by hand ", " find me "}},
        CardCase{R"([[0, 5, "grid", true, 7, ["s"]]])", {0, "", false, {}, 1, {}, {}}},
        CardCase{R"(["not a card"])", {-1, "", false, {}, 1, {}, {}}},
        CardCase{R"([[]])", {-1, "", false, {}, 1, {}, {}}}));

TEST(ParseMaster, NonArrayEntriesKeepLaterPositions) {
    Master master;
    ASSERT_TRUE(parseMaster(R"({"cats":[["Merrin"," m ",2.5],"stray",["ZENTH","z"]],
        "items":{"oak":[" 樫 ","Oak ","oak_log"],"bad":["a","b","no-hyphen"],"odd":5},
        "cards":[[0,"oak"],7,[2,"bad"]]})",
                            master));
    // 2.5 becomes 2, and a category with a missing third position gets 0.
    const QList<Category> expectedCategories{{"Merrin", " m ", 2}, {"", "", 0}, {"ZENTH", "z", 0}};
    EXPECT_EQ(master.categories, expectedCategories);
    // "stray" keeps its place as an empty category, and the card 7 keeps its place as a default
    // card, so later indexes stay right.
    EXPECT_EQ(master.items.size(), 3);
    EXPECT_EQ(master.items.value("oak"), (Item{" 樫 ", "Oak ", "oak_log"}));
    // "no-hyphen" fails the texture rule and becomes empty, while the names stay.
    EXPECT_EQ(master.items.value("bad"), (Item{"a", "b", ""}));
    EXPECT_EQ(master.items.value("odd"), Item{});
    ASSERT_EQ(master.cards.size(), 3);
    EXPECT_EQ(master.cards.at(1), RecipeCard{});
    EXPECT_EQ(master.cards.at(2).category, 2);
    // The total counts every card, the default one included.
    EXPECT_EQ(master.total, 3);
}

TEST(ParseMaster, TotalIsTheFilesNumberElseTheCardCount) {
    const struct {
        const char* total;
        int expected;
    } cases[] = {{R"(,"total":12.7)", 12}, {R"(,"total":"x")", 2}, {"", 2}, {R"(,"total":0)", 0}};
    for (const auto& c : cases) {
        Master master;
        const QByteArray bytes =
            QByteArray(R"({"cats":[],"items":{},"cards":[[],[]])") + c.total + "}";
        ASSERT_TRUE(parseMaster(bytes, master)) << c.total;
        EXPECT_EQ(master.total, c.expected) << c.total;
    }
}

// Input that is empty, whitespace only, broken or not an object gives an empty overlay. Category
// names that are not texts become empty in place, and items whose names are not texts are dropped.
TEST(ParseOverlay, KeepsWhatCanBeReadAndDropsTheRest) {
    const struct {
        const char* bytes;
        Overlay expected;
    } cases[] = {
        {"", {}},
        {" \t\r\n\v\f", {}},
        {"{}", {}},
        {"[1,2]", {}},
        {"{broken", {}},
        {R"({"cat_names":["A",3," C "],"items":{"oak":"Chêne","ash":7}})",
         {{"A", "", " C "}, {{"oak", "Chêne"}}}},
        {R"({"cat_names":"A","items":["oak"]})", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseOverlay(QByteArray(c.bytes)), c.expected) << c.bytes;
    }
}

// Up to 64 ASCII letters, digits and underscores; full-width letters, path parts and line breaks
// are refused.
TEST(TextureRule, AcceptsOnlyShortAsciiWordNames) {
    const QString longest(64, u'a');
    const struct {
        QString name;
        bool valid;
    } cases[] = {
        {"oak_log_2", true},  {longest, true},          {longest + u'a', false},
        {"oak-log", false},   {"oak log", false},       {QStringLiteral("ｏａｋ"), false},
        {"", false},          {"oak\n", false},         {"../oak", false},
    };
    for (const auto& c : cases) {
        // validTexture returns the name itself when accepted, otherwise an empty text.
        EXPECT_EQ(validTexture(c.name), c.valid ? c.name : QString()) << c.name.toStdString();
    }
}

TEST(SitePaths, OverlayAndPicturePaths) {
    // "ja" gets no overlay path while "JA" does, so the language is matched case-sensitively and
    // kept as given.
    EXPECT_EQ(overlayPath("ja"), QString());
    EXPECT_EQ(overlayPath("JA"), "data/recipes.JA.json");
    EXPECT_EQ(overlayPath("pt-br"), "data/recipes.pt-br.json");
    EXPECT_EQ(overlayPath("en"), "data/recipes.en.json");
    EXPECT_EQ(picturePath("oak_log"), "assets/img/recipes/oak_log.png");
    EXPECT_EQ(masterPath, u"data/recipes.json");
}

}  // namespace
}  // namespace tarven::qt::album
