#include "store_fixture.hpp"

#include "line_up_fixture.hpp"
#include "page_stage.hpp"

namespace tarven::qt::test {

namespace {

// installable is true only when kind is exactly "BRAND", so tamsel with kind "TAMSEL" is not
// installable. brand_block simply repeats the id.
QVariantMap app(const char* id, const char* name, const char* nativeName, const char* kind, const char* version,
                bool thirdParty = false, bool retired = false) {
    return {{"id", id},          {"name", name},       {"native_name", nativeName},   {"kind", kind},
            {"version", version}, {"brand_block", id},  {"installable", QString(kind) == "BRAND"},
            {"third_party", thirdParty}, {"retired", retired}};
}

// Copies id, name, native name and version out of an app map, then adds the item's position number
// and its status label. A key missing from the app becomes an invalid QVariant through value().
QVariantMap card(const QVariantMap& app, int number, const char* status) {
    return {{"appId", app.value("id")},       {"name", app.value("name")}, {"nativeName", app.value("native_name")},
            {"version", app.value("version")}, {"number", number},         {"status", status}};
}

}  // namespace

void fillWithFixture(StandInStore& store) {
    // The Discover line-up first; the folder, brand rows, release notes and
    // arcade below are the other pages' own.
    fillLineUp(store);
    // A long path with spaces, which the window has to fit.
    store.setPackRoot("/home/player/.local/share/minecraft/instances/Fabric 1.21.4 with a long name/.minecraft");
    store.setLaunch(true, "");
    // Five rows in the update-available, not-installed, up-to-date and unclear-version states. The
    // vobble row has empty version fields and only a file.
    store.setBrandList("2 to update", "Latest pack 1.9",
                       {brandRow({"merrin", "UPDATE_AVAILABLE", "1.2.0", "1.3.0", "1.3.0", "mods/merrin-1.2.0.jar"}),
                        brandRow({"plumet", "NOT_INSTALLED", "", "2.4.1", "2.4.1", "", true}),
                        brandRow({"zenth", "UP_TO_DATE", "0.8.2", "0.8.2", "0.8.2", "mods/zenth-0.8.2.jar"}),
                        brandRow({"fennick", "UPDATE_AVAILABLE", "3.0", "3.1", "3.1", "mods/fennick-3.0.jar"}),
                        brandRow({"vobble", "INSTALLED_VERSION_UNCLEAR", "", "", "", "mods/vobble.jar"})});
    // Release notes are keyed by brand id. Only merrin has any: two entries, the newest first.
    store.setReleases(
        {{"merrin", QVariantList{QVariantMap{{"version", "1.3.0"},
                                             {"summary", "Faster chunk loading and a steadier frame rate in large "
                                                         "worlds; fixes a crash when leaving a server."}},
                                 QVariantMap{{"version", "1.2.5"}, {"summary", "Fixes a crash."}}}}});

    // The diagnostics status is left empty.
    store.setSettings(true, "/srv/minecraft/pelmont-agent/servers/survival world with a long name/agent", "");
    store.setManifestUrl("https://products.example.test/pelmont/manifest.json");
    store.setPackLatest("1.9");
    QVariantList events;
    // Twelve events whose text holds angle brackets, so plain-text rendering shows them literally.
    for (int i = 1; i <= 12; ++i)
        events << QVariantMap{{"sentence", QString("Player%1 joined the game <and left a note>").arg(i)}};
    QStringList logs;
    // The minute is i % 60, padded to two digits with '0'. For example, i = 5 gives "[12:05:07]"
    // and i = 60 gives "[12:00:07]"; the trailing number is i itself.
    for (int i = 1; i <= 80; ++i)
        logs << QString("[12:%1:07] [Server thread/INFO]: Saving chunks for level 'ServerLevel[world]' (line %2)")
                    .arg(i % 60, 2, 10, QChar('0'))
                    .arg(i);
    // last_backup uses the made_at shape of epoch_seconds and nano that the studio page reads.
    store.setAgent(true,
                   {{"server_state", "RUNNING"},
                    {"players", 4},
                    {"agent_version", "2.1.0"},
                    {"last_backup", QVariantMap{{"id", "backup-0042"},
                                                {"made_at", QVariantMap{{"epoch_seconds", 1765700000}, {"nano", 0}}},
                                                {"bytes", 52428800}}}},
                   events, logs, "");

    const QVariantMap merrin = app("merrin", "Merrin", "", "BRAND", "1.3.0");
    const QVariantMap plumet = app("plumet", "Plumet", "", "BRAND", "2.4.1", true);
    const QVariantMap zenth = app("zenth", "Zenth", "ゼンス", "BRAND", "0.8.2");
    const QVariantMap fennick = app("fennick", "Fennick", "", "BRAND", "3.1");
    const QVariantMap tamsel = app("tamsel", "Tamsel", "", "TAMSEL", "0.1");
    // quill is the one entry marked retired; it fills the Archived row.
    const QVariantMap quill = app("quill", "Quill", "", "BRAND", "1.0", false, true);
    // quill is appended to the line-up's products so the archived card's app is also in the
    // catalogue.
    QVariantList apps = sevenProducts();
    apps << quill;
    store.catalog()->setApps(apps);
    // The hero card is passed twice: as the first Top Models item and as the arcade's separate
    // hero argument.
    const QVariantMap hero = card(merrin, 1, "Update");
    store.setArcade({QVariantMap{{"title", "Top Models"},
                                 {"items", QVariantList{hero, card(plumet, 0, "Get"), card(zenth, 2, "Installed"),
                                                        card(fennick, 3, "Update")}}},
                     QVariantMap{{"title", "Coming soon"}, {"items", QVariantList{card(tamsel, 0, "Coming soon")}}},
                     QVariantMap{{"title", "Archived"}, {"items", QVariantList{card(quill, 0, "Archived")}}}},
                    hero);
}

}  // namespace tarven::qt::test
