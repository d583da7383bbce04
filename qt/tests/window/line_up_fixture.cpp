#include "line_up_fixture.hpp"

namespace tarven::qt::test {

// Keys arrive as UTF-8 C strings; a key given twice keeps its later value, because
// QVariantMap::insert replaces.
QVariantMap mapOf(Keys keys) {
    QVariantMap map;
    for (const auto& [key, value] : keys) map.insert(QString::fromUtf8(key), value);
    return map;
}

// Every field an app record carries starts filled, so callers name only what differs. For example,
// nivlen passes kind ON_SITE, installable false and an empty brand_block, which replace BRAND,
// true and its own id.
QVariantMap catalogApp(const QString& id, const QString& name, Keys extra) {
    QVariantMap app{{"id", id},           {"name", name},          {"native_name", ""},
                    {"kind", "BRAND"},    {"brand_block", id},     {"installable", true},
                    {"third_party", false}, {"retired", false},    {"site", ""},
                    {"version", ""},      {"file_size", qint64(0)}, {"minecraft_version", ""}};
    for (const auto& [key, value] : extra) app.insert(QString::fromUtf8(key), value);
    return app;
}

// The block doubles as the modId, and availableVersion is "1.0" unless `extra` sets another.
QVariantMap brandRow(const QString& block, const QString& state, Keys extra) {
    QVariantMap row{{"block", block}, {"modId", block}, {"state", state}, {"availableVersion", "1.0"}};
    for (const auto& [key, value] : extra) row.insert(QString::fromUtf8(key), value);
    return row;
}

// The release details sit nested under "release" rather than beside the app fields, and nativeName
// is always empty.
QVariantMap releaseStory(const QString& appId, const QString& name, const QString& version,
                         const QString& dateLabel, const QString& summary) {
    return {{"appId", appId},
            {"name", name},
            {"nativeName", ""},
            {"release", QVariantMap{{"version", version}, {"dateLabel", dateLabel}, {"summary", summary}}}};
}

// Of the seven, only nivlen and tamsel are not installable, only tamsel is retired and only vobble
// is third party; the rest take the BRAND defaults.
QVariantList sevenProducts() {
    return {
        catalogApp("merrin", "Merrin",
                   {{"version", "1.4.2"}, {"file_size", qint64(1572864)}, {"minecraft_version", "1.21.1"},
                    {"site", "https://example.org/merrin"}}),
        catalogApp("vobble", "Vobble!",
                   {{"version", "0.9"}, {"third_party", true}, {"file_size", qint64(262144)},
                    {"minecraft_version", "1.21.1"}, {"site", "https://example.org/vobble"}}),
        catalogApp("zenth", "ZENTH", {{"version", "3.0"}, {"file_size", qint64(5242880)}}),
        catalogApp("plumet", "Plumet", {{"version", "2.1"}}),
        catalogApp("fennick", "Fennick", {{"native_name", "フェニック"}, {"version", "1.0"}}),
        catalogApp("nivlen", "Nivlen",
                   {{"kind", "ON_SITE"}, {"native_name", "ニヴレン"}, {"installable", false}, {"brand_block", ""}}),
        catalogApp("tamsel", "Tamsel", {{"kind", "TAMSEL"}, {"installable", false}, {"retired", true}}),
    };
}

void fillLineUp(StandInStore& store) {
    store.setDateLine("Monday, 14 December 2026");
    store.catalog()->setApps(sevenProducts());
    // Only three of the seven apps get brand rows, each in a different state: one with an update,
    // one not installed, one up to date.
    store.brands()->setRows({
        brandRow("merrin", "UPDATE_AVAILABLE", {{"installedJar", "merrin-1.4.1.jar"}, {"installedVersion", "1.4.1"}}),
        brandRow("vobble", "NOT_INSTALLED", {{"thirdParty", true}, {"firstInstallOffer", true}}),
        brandRow("zenth", "UP_TO_DATE", {{"installedJar", "zenth-3.0.jar"}, {"installedVersion", "3.0"}}),
    });
    // Set after the rows, so the brand list is reported loaded only once it already holds them.
    store.setBrandListLoaded(true);
    store.setPackRoot("/home/player/.minecraft");
    store.setLaunch(true, "");
    const QVariantList stories{
        releaseStory("merrin", "Merrin", "1.4.2", "12/10/26", "Creatures keep to their spawn rules in every biome."),
        releaseStory("zenth", "ZENTH", "3.0", "12/1/26", "A new look for menus and a quicker first start."),
        releaseStory("fennick", "Fennick", "1.0", "11/20/26", "The first release for servers and single player."),
    };
    // The first story goes in on its own as the first argument, beside the whole list of three.
    store.setStories(stories.first().toMap(), stories);
    // The feed for merrin holds the current release with one "Fixed" section of two items, plus a
    // history of one "1.4" group with two releases, the older of which carries a title instead of
    // a summary.
    store.setFeed("merrin",
                  mapOf({{"version", "1.4.2"},
                         {"dateLabel", "12/10/26"},
                         {"summary", "Creatures keep to their spawn rules in every biome."},
                         {"sections", QVariantList{mapOf({{"title", "Fixed"},
                                                          {"items", QStringList{"Spawns in deserts",
                                                                                "A crash on leaving a world"}}})}}}),
                  {mapOf({{"label", "1.4"},
                          {"releases", QVariantList{mapOf({{"version", "1.4.2"}, {"dateLabel", "12/10/26"},
                                                           {"summary", "Creatures keep to their spawn rules."}}),
                                                    mapOf({{"version", "1.4.1"}, {"dateLabel", "11/2/26"},
                                                           {"title", "Smaller download"}})}}})});
}

}  // namespace tarven::qt::test
