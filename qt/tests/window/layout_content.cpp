#include "layout_content.hpp"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <tarven/tarven.h>

#include "line_up_fixture.hpp"
#include "qt/tests/store_bridge/store_bridge_probe.hpp"
#include "window_stage.hpp"

namespace tarven::qt::test {
namespace {

// The brands whose release notes the rich line-up carries, newest first.
const char* const richBrands[] = {"merrin", "zenth", "plumet"};

// Truncates any earlier file and writes indented JSON. It returns false when the file cannot be
// opened or nothing was written, and the callers here ignore the result.
bool writeJson(const QString& path, const QJsonObject& object) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(QJsonDocument(object).toJson()) > 0;
}

// The date is counted back from today, so the notes stay recent whenever the test runs. For
// example, daysAgo 2 gives the ISO date of the day before yesterday. All six bullets sit in one
// "Changes" section.
QJsonObject richRelease(const QString& brand, const QString& version, int daysAgo) {
    const QJsonArray items{
        "Creatures keep to their spawn rules in every biome, also on servers with custom world generation.",
        "A crash on leaving a world while chunks were still loading.",
        "Menus follow the game's language and scale.",
        "Faster first start on computers with many mods installed.",
        "The settings screen remembers where it was scrolled to.",
        "Smaller download: textures are packed more tightly.",
    };
    return {{"version", version},
            {"date", QDate::currentDate().addDays(-daysAgo).toString(Qt::ISODate)},
            {"type", "feature"},
            {"title", "The winter release of " + brand},
            {"summary", "A steadier frame rate in large worlds, spawns that follow the rules of each biome and a "
                        "quicker first start; read on for every change in this release."},
            {"sections", QJsonArray{QJsonObject{{"title", "Changes"}, {"items", items}}}}};
}

// Each feed carries two releases in one group: the rich one, and a plain "1.0.0" dated 60 days
// before it with no sections or type.
QJsonObject richFeed(const QString& brand, const QString& version, int daysAgo) {
    const QJsonArray releases{richRelease(brand, version, daysAgo),
                              QJsonObject{{"version", "1.0.0"},
                                          {"date", QDate::currentDate().addDays(-daysAgo - 60).toString(Qt::ISODate)},
                                          {"title", "First release"},
                                          {"summary", "The first release."}}};
    return {{"lang", "en"},
            {"updated", QDate::currentDate().toString(Qt::ISODate)},
            {"title", "What's new in " + brand},
            {"brand", brand},
            {"groups", QJsonArray{QJsonObject{{"label", "This winter"}, {"releases", releases}}}}};
}

// The loop appends products from whatever count sevenProducts() returns up to index 39, so the
// list ends at 40. Every fifth index gets a long name and every seventh a native name. The version
// is i%4 then i. For example, i=14 gives "Product 14", a native name and version "2.14.0", while
// i=10 gives the long workshop name and "2.10.0".
QVariantList fortyProducts() {
    QVariantList apps = sevenProducts();
    apps[0] = catalogApp("merrin", "Merrin Creatures and Spawning Rules, Extended Edition",
                         {{"version", "1.5.0"}, {"file_size", qint64(15728640)}, {"minecraft_version", "1.21.1"},
                          {"site", "https://www.example.org/products/merrin/creatures-and-spawning-rules"}});
    for (int i = static_cast<int>(apps.size()); i < 40; ++i) {
        const QString name = i % 5 == 0 ? QString("Workshop Tools and Building Helpers %1").arg(i)
                                        : QString("Product %1").arg(i);
        apps << catalogApp(QString("extra%1").arg(i), name,
                           {{"version", QString("%1.%2.0").arg(i % 4).arg(i)}, {"brand_block", ""},
                            {"native_name", i % 7 == 0 ? QString("プロダクト %1").arg(i) : QString()}});
    }
    return apps;
}

// Each row repeats the available version as "latest", and its modId is the block plus "-mod". The
// six rows cover each state shown: three updates, one up to date, one unclear installed version,
// and a third-party first install offer that has no jar.
QVariantList richBrandRows() {
    const auto row = [](const char* block, const char* state, const char* installed, const char* available,
                        const char* jar) {
        return QVariantMap{{"block", block},       {"modId", QString(block) + "-mod"}, {"latest", available},
                           {"installedVersion", installed}, {"availableVersion", available},
                           {"state", state},        {"installedJar", jar}};
    };
    QVariantMap vobble = row("vobble", "NOT_INSTALLED", "", "0.9", "");
    vobble.insert("thirdParty", true);
    vobble.insert("firstInstallOffer", true);
    return {row("merrin", "UPDATE_AVAILABLE", "1.4.1", "1.5.0", "mods/merrin-1.4.1.jar"),
            row("zenth", "UPDATE_AVAILABLE", "3.0.0", "3.1.0", "mods/zenth-3.0.0.jar"),
            row("plumet", "UPDATE_AVAILABLE", "2.0.0", "2.1.0", "mods/plumet-2.0.0.jar"),
            row("fennick", "UP_TO_DATE", "1.0", "1.0", "mods/fennick-1.0.jar"),
            vobble,
            row("tamsel", "INSTALLED_VERSION_UNCLEAR", "", "2.4.0", "mods/tamsel.jar")};
}

// Every field is reset first, with sizes and the pid set to -1, so a rich fill leaves nothing
// behind when Empty follows. The rich fill gives 12 rows and the sample 3. Rows where i%4 is 3 are
// paused, so rows 3, 7 and 11 in the rich case. Rows where i%3 is 1 have no app. Row 1 has an rss
// of -1, and every other row gets the base times i+1, so row 2 shows three times the base.
// announce() runs in every case, so listeners also see an empty fill.
void fillOptimize(StandInOptimize& optimize, Content content) {
    optimize.rows.clear();
    optimize.apps.clear();
    optimize.available = optimize.freed = optimize.scratchBytes = optimize.oldBytes = optimize.oldFiles = -1;
    optimize.workPid = -1;
    optimize.workName.clear();
    optimize.outcome.clear();
    if (content != Content::Empty) {
        const int rows = content == Content::Rich ? 12 : 3;
        for (int i = 0; i < rows; ++i) {
            const bool paused = i % 4 == 3;
            const QString name = i % 3 == 0 ? QString("Chromium Web Browser With A Long Name %1").arg(i)
                                            : QString("helper-%1").arg(i);
            optimize.rows << QVariantMap{{"id", name},         {"name", name},
                                         {"app", i % 3 == 1 ? QString() : name},
                                         {"pids", QVariantList{100 + i}},
                                         {"rss", i == 1 ? qlonglong(-1) : qlonglong(1'288'490'188) * (i + 1)},
                                         {"paused", paused}};
        }
        optimize.apps = {QVariantMap{{"app", "Minecraft"}, {"pid", qlonglong(900)}},
                         QVariantMap{{"app", "Music"}, {"pid", qlonglong(77)}}};
        optimize.workPid = 900;
        optimize.workName = content == Content::Rich ? "Minecraft Launcher with a long window title" : "Minecraft";
        optimize.available = 6'845'104'128;
        optimize.freed = 0;
        optimize.scratchBytes = 734'003'200;
        optimize.oldBytes = 52'428'800;
        optimize.oldFiles = 31;
        optimize.outcome = "moved";
        optimize.movedCount = 31;
    }
    optimize.announce();
}

}  // namespace

QString nameOf(Content content) {
    switch (content) {
    case Content::Empty: return "empty";
    case Content::Sample: return "sample";
    case Content::Rich: return "rich";
    }
    // Reached only for a value outside the three enumerators, and answers with an empty string.
    return {};
}

// The sample notes are written before RealStore exists, so the bridge's first read finds them.
// notes_ is declared before real_, so the folder is created first and removed last.
LayoutContent::LayoutContent() {
    writeReleaseNotes(Content::Sample);
    real_ = std::make_unique<RealStore>(notes_.path());
}

void LayoutContent::writeReleaseNotes(Content content) {
    QDir folder(notes_.path());
    // Only files are removed, not subfolders, so switching content leaves no feed from the
    // previous line-up behind. QFile::copy below does not overwrite, which is why the folder is
    // emptied first.
    for (const QString& name : folder.entryList(QDir::Files)) folder.remove(name);
    if (content == Content::Sample) {
        const QDir sample(RealStore::sampleReleaseNotes());
        for (const QString& name : sample.entryList(QDir::Files)) QFile::copy(sample.filePath(name), folder.filePath(name));
    } else if (content == Content::Rich) {
        QJsonArray brands;
        int daysAgo = 0;
        // Each brand gets an index entry and its own feed. daysAgo grows 0, 2, 4, so merrin is
        // newest and plumet oldest. Each version matches the available version of that brand in
        // richBrandRows().
        for (const char* brand : richBrands) {
            brands.append(QJsonObject{{"id", brand}, {"name", brand}, {"feed", QString("feeds/%1.json").arg(brand)}});
            const QString version = brand == QLatin1String("merrin") ? "1.5.0"
                                    : brand == QLatin1String("zenth") ? "3.1.0"
                                                                       : "2.1.0";
            writeJson(folder.filePath(QString(brand) + ".json"), richFeed(brand, version, daysAgo));
            daysAgo += 2;
        }
        writeJson(folder.filePath("brands.json"), {{"schema", 1}, {"default", "merrin"}, {"brands", brands}});
    }
}

void LayoutContent::show(Content content, StandInOptimize& optimize) {
    StoreBridgeProbe probe(bridge());
    writeReleaseNotes(content);
    fillOptimize(optimize, content);
    // The sample goes through the bridge's own refresh, and the test waits for its worker. The
    // other line-ups are injected directly as the worker's answers, with empty lists and an empty
    // version for Empty.
    if (content == Content::Sample) {
        // The bridge reads the sample product list again and scans the brands.
        bridge().refresh();
        real_->waitIdle();
        probe.setPackRoot({});
    } else {
        probe.setPackRoot(content == Content::Rich
                              ? "/home/player/.local/share/minecraft/instances/Fabric 1.21.4 with a long name/.minecraft"
                              : QString());
        probe.catalogReady(content == Content::Rich ? fortyProducts() : QVariantList{});
        probe.brandsReady(content == Content::Rich ? richBrandRows() : QVariantList{},
                          content == Content::Rich ? "6.2.0" : QString());
    }
    // The change signals are emitted here, after the probe's setters, so bound items read the new
    // pack root and address.
    emit bridge().packRootChanged();
    probe.updateLaunchState();
    probe.setManifestUrl(content == Content::Rich
                             ? "https://updates.example.net/pelmont/products/stable/product-list.json?channel=stable"
                             : QString());
    emit bridge().manifestUrlChanged();
    shown_ = content;
    // Reading the notes comes last, after the new folder contents and data are in place.
    reloadReleaseNotes();
}

void LayoutContent::applyLanguage(const QString& code) {
    bridge().applyLanguage(code);
    // The notes are reloaded after the switch, so the worker's read has finished before this call
    // returns.
    reloadReleaseNotes();
}

// A temporary probe is enough here. An empty sentence clears the status line.
void LayoutContent::setStatusLine(const QString& sentence) { StoreBridgeProbe(bridge()).setStatus(sentence); }

// The first drain lets any earlier queued read finish so it cannot answer afterwards. The second
// delivers the refresh's own answer before returning.
void LayoutContent::reloadReleaseNotes() {
    drainWorker();
    bridge().refreshReleases();
    drainWorker();
}

// A blocking queued no-op returns only once the worker thread has run every call queued before it.
// sendPostedEvents and processEvents then deliver the answers it posted back to this thread. It
// must not be called from the worker's own thread, since a blocking queued call to one's own
// thread deadlocks.
void LayoutContent::drainWorker() {
    StoreWorker& worker = StoreBridgeProbe(bridge()).worker();
    QMetaObject::invokeMethod(&worker, [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void LayoutContent::answerAgentReads() {
    // Only the rich line-up gets agent reads. For any other content the page keeps whatever its
    // own read produced.
    if (shown_ != Content::Rich) return;
    QJsonArray events;
    for (int i = 1; i <= 12; ++i)
        events.append(QJsonObject{{"sentence", QString("Player%1 joined the game and was given the starter kit "
                                                       "that the server's rules hand every newcomer").arg(i)}});
    QJsonArray lines;
    // The minute is i%60, padded to two digits. For example, i=5 gives "[12:05:07]" and i=61 gives
    // "[12:01:07]".
    for (int i = 1; i <= 80; ++i)
        lines.append(QString("[12:%1:07] [Server thread/INFO]: Saving chunks for level 'ServerLevel[world]' (line %2)")
                         .arg(i % 60, 2, 10, QChar('0'))
                         .arg(i));
    const QJsonObject status{
        {"server_state", "RUNNING"},
        {"players", 12},
        {"agent_version", "2.1.0"},
        {"last_backup", QJsonObject{{"id", "backup-0042"}, {"made_at", QJsonObject{{"epoch_seconds", 1765700000}}}}}};
    // Calls the bridge's slot by name, synchronously on this thread, as if the agent call had
    // finished with "NONE" and 200. invokeMethod returns false, and nothing is fed, if the slot's
    // name or arguments differ.
    const auto answer = [this](int call, const QJsonDocument& value) {
        QMetaObject::invokeMethod(&bridge(), "onAgentFinished", Qt::DirectConnection, Q_ARG(int, call),
                                  Q_ARG(QString, "NONE"), Q_ARG(int, 200),
                                  Q_ARG(QString, QString::fromUtf8(value.toJson())));
    };
    answer(TARVEN_AGENT_STATUS, QJsonDocument(status));
    answer(TARVEN_AGENT_EVENTS, QJsonDocument(QJsonObject{{"events", events}}));
    answer(TARVEN_AGENT_LOGS, QJsonDocument(QJsonObject{{"lines", lines}}));
    // Both sentences are looked up under the "QObject" context at call time, so they show in
    // whichever catalogue is installed.
    StoreBridgeProbe(bridge()).setAgentFailures(
        QCoreApplication::translate("QObject", "Pelmont Agent refused the connection. Check the Pelmont Agent folder."),
        QCoreApplication::translate("QObject", "Pelmont Agent answered in a way Pelmont does not understand."));
    emit bridge().agentChanged();
}

// Returns "merrin" for the rich line-up, "plumet" for the sample and an empty string for Empty.
QString LayoutContent::productWithNotes() const {
    return shown_ == Content::Rich ? "merrin" : shown_ == Content::Sample ? "plumet" : QString();
}

}  // namespace tarven::qt::test
