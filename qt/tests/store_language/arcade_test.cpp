// The arcade: the state rules, numbering, filters and hero as tables over
// the free functions, and the bridge's sections following the filter and
// a real install.
#include <QSignalSpy>

#include "qt/tests/store_bridge/bridge_fixture.hpp"
#include "qt/store/arcade_sections.hpp"
#include "qt/tests/store_bridge/store_bridge_probe.hpp"

namespace tarven::test {
namespace {

using qt::ArcadeState;

QVariantMap app(const char* id, const char* kind, bool installable = false, const char* block = "",
                bool thirdParty = false, bool retired = false) {
    return {{"id", id},           {"name", QString(id).toUpper()}, {"native_name", QString(id) + "*"},
            {"version", "1.0"},   {"kind", kind},                  {"installable", installable},
            {"brand_block", block}, {"third_party", thirdParty},   {"retired", retired}};
}

// One entry per rule, in an order that mixes the sections, with the two
// retired products that never show.
const QVariantList entries{
    app("a", "BRAND", true, "a"),
    app("b", "BRAND", true, "b"),
    app("t", "BRAND", true, "t", /*thirdParty=*/true),
    app("s", "TAMSEL", true, "b"),
    app("w", "ON_SITE"),
    app("r", "ON_SITE", false, "", false, /*retired=*/true),
    app(" Varro ", "BRAND", true, "varro"),
    app("n", "ANNOUNCED"),
    app("o", "BRAND", true, "o"),
    app("e", "BRAND", true, ""),
    [] { QVariantMap q = app("q", "BRAND"); q["name"] = " quorine "; return q; }(),
};
const qt::ArcadeBrandStates brands{{"b", {true, true}}, {"t", {true, false}}, {"o", {true, false}}};

QString summary(const QList<qt::ArcadeCard>& cards) {
    QStringList parts;
    for (const auto& [card, state] : cards) {
        parts << QString("%1:%2:%3:%4")
                     .arg(card["appId"].toString(), card["state"].toString())
                     .arg(card["number"].toInt())
                     .arg(static_cast<int>(state));
    }
    return parts.join(' ');
}

QString summary(const QVariantList& sections) {
    QStringList parts;
    for (const QVariant& section : sections) {
        QStringList items;
        for (const QVariant& item : section.toMap()["items"].toList()) {
            items << item.toMap()["appId"].toString() + "=" + item.toMap()["status"].toString() + "#" +
                         item.toMap()["number"].toString();
        }
        parts << section.toMap()["title"].toString() + "[" + items.join(',') + "]";
    }
    return parts.join(' ');
}

TEST(PartitionArcade, FirstRuleWinsAndTopCardsAreNumberedSkippingThirdParties) {
    const qt::ArcadePartition partition = qt::partitionArcade(entries, brands);
    EXPECT_EQ(summary(partition.top), QString("a:get:1:0 b:update:2:1 t:open:0:2 w:website:3:4 o:open:4:2 e:get:5:0"));
    EXPECT_EQ(summary(partition.soon), QString("s:comingSoon:0:5 n:comingSoon:0:5"));
    EXPECT_EQ(summary(partition.archived), QString("r:archived:0:3"));
    const QVariantMap first = partition.top.first().first;
    EXPECT_EQ(first, (QVariantMap{{"appId", "a"}, {"name", "A"}, {"nativeName", "a*"}, {"version", "1.0"},
                                  {"number", 1}, {"state", "get"}}));
}

TEST(BuildArcadeSections, FiltersKeepTheirNumbersAndDropEmptySections) {
    const qt::ArcadeWords words = qt::arcadeWords();
    const struct {
        const char* filter;
        const char* expected;
    } cases[] = {
        {"all", "Top Models[a=Get#1,b=Update#2,t=Installed#0,w=Website#3,o=Installed#4,e=Get#5] "
                "Coming soon[s=Coming soon#0,n=Coming soon#0] Archived[r=Archived#0]"},
        {"installed", "Top Models[b=Update#2,t=Installed#0,o=Installed#4]"},
        {"updates", "Top Models[b=Update#2]"},
        {"Installed", "Top Models[a=Get#1,b=Update#2,t=Installed#0,w=Website#3,o=Installed#4,e=Get#5] "
                      "Coming soon[s=Coming soon#0,n=Coming soon#0] Archived[r=Archived#0]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(summary(qt::buildArcadeSections(entries, brands, c.filter, words)), QString(c.expected)) << c.filter;
    }
    EXPECT_EQ(qt::buildArcadeSections({app("n", "ANNOUNCED")}, {}, "updates", words), QVariantList());
    EXPECT_EQ(qt::buildArcadeSections({}, {}, "all", words), QVariantList());
    EXPECT_EQ(qt::arcadeActionWord(static_cast<ArcadeState>(6), words), QString());
}

TEST(ArcadeHeroOf, IsTheCardNumberedOneWhateverItsState) {
    const qt::ArcadeWords words = qt::arcadeWords();
    QVariantMap hero = qt::arcadeHeroOf({app("t", "BRAND", true, "t", true), app("w", "ON_SITE"), app("a", "BRAND")},
                                        brands, words);
    EXPECT_EQ(hero["appId"], QVariant("w"));
    EXPECT_EQ(hero["status"], QVariant("Website"));
    EXPECT_EQ(hero["number"], QVariant(1));
    EXPECT_EQ(qt::arcadeHeroOf({app("t", "BRAND", true, "t", true), app("s", "TAMSEL")}, brands, words),
              QVariantMap());
    EXPECT_EQ(qt::arcadeHeroOf({}, brands, words), QVariantMap());
}

class Arcade : public StoreBridgeTest {};

TEST_F(Arcade, TheFilterTakesThreeKeysExactlyAndRebuildsOnlyOnAChange) {
    auto bridge = makeBridge();
    const qt::StoreBridgeProbe probe(*bridge);
    QSignalSpy changed(bridge.get(), &qt::StoreBridge::arcadeChanged);
    probe.catalogReady(entries);
    probe.brandsReady({brandRow("b", "UPDATE_AVAILABLE", "b-0.9.jar"), brandRow("o", "UP_TO_DATE", "o-1.0.jar")},
                      "6.2.0");
    changed.clear();
    const struct {
        const char* filter;
        const char* expected;
        int emitted;
    } steps[] = {{"installed", "installed", 1}, {"installed", "installed", 0}, {"UPDATES", "all", 1},
                 {"updates", "updates", 1},     {"", "all", 1},               {"Installed", "all", 0}};
    for (const auto& step : steps) {
        bridge->setArcadeFilter(step.filter);
        EXPECT_EQ(bridge->arcadeFilter(), QString(step.expected)) << step.filter;
        EXPECT_EQ(changed.count(), step.emitted) << step.filter;
        changed.clear();
    }
    bridge->setArcadeFilter("updates");
    EXPECT_EQ(summary(bridge->arcadeSections()), QString("Top Models[b=Update#2]"));
    EXPECT_EQ(bridge->arcadeHero()["appId"], QVariant("a")) << "the hero ignores the filter";
}

TEST_F(Arcade, AnInstallTurnsTheCardFromGetToInstalledWithoutTheWindow) {
    auto bridge = makeBridge("list.json");
    bridge->start();
    ASSERT_TRUE(waitIdle(*bridge));
    const auto statusOf = [&bridge](const QString& appId) {
        for (const QVariant& section : bridge->arcadeSections()) {
            for (const QVariant& item : section.toMap()["items"].toList()) {
                if (item.toMap()["appId"] == appId) return item.toMap()["status"].toString();
            }
        }
        return QString("<absent>");
    };
    ASSERT_EQ(statusOf("merrin"), QString("Get"));
    bridge->install("merrin");
    ASSERT_TRUE(waitIdle(*bridge));
    ASSERT_TRUE(brandsOf(*bridge).entryFor("merrin")["installed"].toBool()) << bridge->statusLine().toStdString();
    EXPECT_EQ(statusOf("merrin"), QString("Installed"));
}

}  // namespace
}  // namespace tarven::test
