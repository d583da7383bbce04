// The album bridge over its real worker thread and the local server: the
// state machine, the exact signals of a language change, loads from site and
// cache, the recipe card map, failed pictures and destruction mid-load.
#include <gtest/gtest.h>

#include <memory>

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "qt/album/album_bridge.hpp"
#include "qt/album/site_files.hpp"
#include "album_server.hpp"
#include "album_test_support.hpp"

namespace tarven::test {
namespace {

using qt::AlbumBridge;
using qt::album::AlbumSite;
using qt::album::SnapshotHandle;

// The bridge tests wait at most the shared hang guard for any state to arrive.
constexpr int waitMs = hangGuardMs;

// A snapshot with one category and one card, so the bridge shows exactly one chip, "Merrin" at
// category 0.
SnapshotHandle smallSnapshot(const QString& language) {
    qt::album::Master master;
    EXPECT_TRUE(qt::album::parseMaster(R"({"cats": [["Merrin"]], "items": {}, "cards": [[0, "oak"]]})", master));
    return qt::album::buildSnapshot(std::move(master), {}, language);
}

// Calls the bridge's slot by name on this thread, as the worker's answer would arrive, so a test
// can answer for a held worker; invokeMethod returns false if the name or argument types do not
// match.
void deliverSnapshot(AlbumBridge& bridge, int generation, SnapshotHandle handle) {
    ASSERT_TRUE(QMetaObject::invokeMethod(&bridge, "onSnapshot", Qt::DirectConnection, Q_ARG(int, generation),
                                          Q_ARG(tarven::qt::album::SnapshotHandle, handle)));
}

void deliverEnd(AlbumBridge& bridge, int generation, bool usable) {
    ASSERT_TRUE(QMetaObject::invokeMethod(&bridge, "onLoadFinished", Qt::DirectConnection,
                                          Q_ARG(int, generation), Q_ARG(bool, usable)));
}

// Every signal of a bridge and its model's resets, in order.
struct BridgeSignals {
    // Records each bridge signal as one text line in arrival order, each "state" line with the
    // state at that moment; picture requests go to their own list and load generations to another,
    // so line checks are not disturbed by them.
    explicit BridgeSignals(AlbumBridge& bridge) {
        QObject::connect(&bridge, &AlbumBridge::stateChanged, &bridge,
                         [this, &bridge] { lines << QStringLiteral("state ") + bridge.state(); });
        QObject::connect(&bridge, &AlbumBridge::chipsChanged, &bridge, [this] { lines << QStringLiteral("chips"); });
        QObject::connect(&bridge, &AlbumBridge::filterChanged, &bridge, [this] { lines << QStringLiteral("filter"); });
        QObject::connect(&bridge, &AlbumBridge::selectionChanged, &bridge,
                         [this] { lines << QStringLiteral("selection"); });
        QObject::connect(&bridge, &AlbumBridge::loadRequested, &bridge, [this](int g, QString language) {
            lines << QStringLiteral("load %1 %2").arg(g).arg(language);
            generations << g;
        });
        QObject::connect(&bridge, &AlbumBridge::cancelRequested, &bridge,
                         [this] { lines << QStringLiteral("cancel"); });
        QObject::connect(&bridge, &AlbumBridge::pictureRequested, &bridge,
                         [this](QString texture) { pictures << texture; });
        // Model resets are recorded in the same list, so their order against the bridge's own
        // signals can be checked.
        QObject::connect(qobject_cast<QAbstractItemModel*>(bridge.cards()), &QAbstractItemModel::modelReset, &bridge,
                         [this] { lines << QStringLiteral("reset"); });
    }
    QStringList lines;
    QList<int> generations;
    QStringList pictures;
};

class AlbumBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.started()); }

    AlbumSite site() const { return {QUrl(server.http(QStringLiteral("/"))), true}; }
    // Every bridge of a test shares one data folder, so a later bridge sees the cache an earlier
    // one wrote.
    std::unique_ptr<AlbumBridge> makeBridge(const AlbumSite& where) const {
        return std::make_unique<AlbumBridge>(data.path(), where);
    }
    // Polls the bridge's state until it matches or waitMs runs out.
    static bool waitForState(const AlbumBridge& bridge, const char* state) {
        return QTest::qWaitFor([&] { return bridge.state() == QLatin1String(state); }, waitMs);
    }
    void seedCache(const QString& key, const QByteArray& bytes) const {
        const QString path = data.filePath(QStringLiteral("album-cache/") + key);
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_TRUE(writeAll(path, bytes));
    }
    QByteArray servedMaster() const { return readAll(server.files() + QStringLiteral("/data/recipes.json")); }
    // Role 257 is the item id; the first row with that id is returned, or -1 if none shows.
    static int rowOf(const AlbumBridge& bridge, const QString& itemId) {
        const auto* model = qobject_cast<const QAbstractItemModel*>(bridge.cards());
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->data(model->index(row, 0), 257).toString() == itemId) return row;
        }
        return -1;
    }

    AlbumServer server;
    QTemporaryDir data;
};

TEST_F(AlbumBridgeTest, StateMachine) {
    server.hold();  // the worker never answers: the test speaks for it
    auto bridge = makeBridge(site());
    BridgeSignals seen(*bridge);
    EXPECT_EQ(bridge->state(), u"idle");
    bridge->start();
    // A second start while loading asks for no further load.
    bridge->start();
    ASSERT_EQ(seen.generations.size(), 1);
    const int first = seen.generations.at(0);
    EXPECT_EQ(bridge->state(), u"loading");

    // Answers of another generation change nothing.
    seen.lines.clear();
    // A snapshot and end from an older generation are dropped without any signal.
    deliverSnapshot(*bridge, first - 1, smallSnapshot(QStringLiteral("en")));
    deliverEnd(*bridge, first - 1, true);
    EXPECT_TRUE(seen.lines.isEmpty());

    bridge->cancel();
    // Cancel moves the state first and then asks the worker to cancel.
    EXPECT_EQ(seen.lines, QStringList({"state cancelled", "cancel"}));
    EXPECT_FALSE(bridge->hasRecipes());
    // A snapshot of the cancelled generation arriving late is ignored.
    deliverSnapshot(*bridge, first, smallSnapshot(QStringLiteral("en")));
    EXPECT_FALSE(bridge->hasRecipes());
    // Cancelling again when already cancelled emits nothing, so the line count stays 2.
    bridge->cancel();
    EXPECT_EQ(seen.lines.size(), 2);

    bridge->start();
    ASSERT_EQ(seen.generations.size(), 2);
    const int second = seen.generations.at(1);
    // The new load's generation is two past the first, e.g. 1 then 3, so answers of either earlier
    // number are told apart from it.
    EXPECT_EQ(second, first + 2);
    seen.lines.clear();
    deliverSnapshot(*bridge, second, smallSnapshot(QStringLiteral("en")));
    // A snapshot during loading resets the model and renews chips, filter and selection, but the
    // state stays loading until the end arrives.
    EXPECT_EQ(seen.lines, QStringList({"reset", "chips", "filter", "selection", "state loading"}));
    EXPECT_TRUE(bridge->hasRecipes());
    EXPECT_EQ(bridge->chips(), QVariantList({QVariantMap{{"label", "Merrin"}, {"category", 0}}}));
    deliverEnd(*bridge, second, true);
    EXPECT_EQ(bridge->state(), u"ready");
    // Start and cancel while ready with the current language do nothing, so no load is asked.
    bridge->start();
    bridge->cancel();
    EXPECT_EQ(seen.generations.size(), 2);

    seen.lines.clear();
    // Both the empty language and "en" count as the language already shown: no reset and no load.
    bridge->setLanguage(QString());
    bridge->setLanguage(QStringLiteral("en"));
    EXPECT_TRUE(seen.lines.isEmpty());

    // Cancelled with a snapshot on show: still ready.
    bridge->setLanguage(QStringLiteral("de"));
    deliverSnapshot(*bridge, seen.generations.last(), smallSnapshot(QStringLiteral("de")));
    bridge->cancel();
    EXPECT_EQ(bridge->state(), u"ready");
    EXPECT_TRUE(bridge->hasRecipes());
    // After a cancel that left a snapshot shown, start sees the ready state and asks no fourth
    // load.
    bridge->start();
    EXPECT_EQ(seen.generations.size(), 3);

    // A load that ends with nothing fails; the next start loads again.
    bridge->setLanguage(QStringLiteral("fr"));
    deliverEnd(*bridge, seen.generations.last(), false);
    EXPECT_EQ(bridge->state(), u"failed");
    bridge->start();
    EXPECT_EQ(bridge->state(), u"loading");
    EXPECT_EQ(seen.generations.size(), 5);
}

TEST_F(AlbumBridgeTest, LanguageChangeSignalsInOrder) {
    server.hold();
    auto bridge = makeBridge(site());
    BridgeSignals seen(*bridge);
    bridge->setLanguage(QStringLiteral("de"));
    // While idle, a language change renews the model and its signals but neither starts a load nor
    // leaves idle.
    EXPECT_EQ(seen.lines, QStringList({"reset", "chips", "filter", "selection"}));
    EXPECT_EQ(bridge->state(), u"idle");

    bridge->start();
    const int loading = seen.generations.last();
    seen.lines.clear();
    // While loading, a language change cancels, renews the model, passes through idle and starts a
    // fresh load whose generation is two past the one cancelled.
    bridge->setLanguage(QStringLiteral("ja"));
    EXPECT_EQ(seen.lines, QStringList({"state cancelled", "cancel", "reset", "chips", "filter", "selection",
                                       "state idle", "state loading",
                                       QStringLiteral("load %1 ja").arg(loading + 2)}));
}

TEST_F(AlbumBridgeTest, LoadsFromTheSiteThenFromTheCacheWithOneReset) {
    {
        // The first bridge loads from the site and fills the shared cache; the fixture has five
        // cards in two categories.
        auto bridge = makeBridge(site());
        bridge->start();
        ASSERT_TRUE(waitForState(*bridge, "ready"));
        EXPECT_TRUE(bridge->hasRecipes());
        EXPECT_EQ(bridge->count(), 5);
        EXPECT_EQ(bridge->chips().size(), 2);
    }
    auto bridge = makeBridge(site());
    BridgeSignals seen(*bridge);
    bridge->start();
    ASSERT_TRUE(waitForState(*bridge, "ready"));
    // The second bridge reads the same data from both cache and site, yet the model is reset only
    // once.
    EXPECT_EQ(seen.lines.count(u"reset"), 1);
    // Four requests reached the server over both bridges together.
    EXPECT_EQ(server.requests().size(), 4);

    // Offline: the cache still shows; with no cache, nothing does.
    const AlbumSite offline{QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort())), true};
    auto cached = makeBridge(offline);
    cached->start();
    ASSERT_TRUE(waitForState(*cached, "ready"));
    EXPECT_TRUE(cached->hasRecipes());
    QTemporaryDir empty;
    // A bridge with an empty data folder has no cache, so it ends failed with no recipes.
    AlbumBridge uncached(empty.path(), offline);
    uncached.start();
    ASSERT_TRUE(waitForState(uncached, "failed"));
    EXPECT_FALSE(uncached.hasRecipes());
}

TEST_F(AlbumBridgeTest, RecipeCardMap) {
    auto bridge = makeBridge(site());
    BridgeSignals seen(*bridge);
    bridge->start();
    ASSERT_TRUE(waitForState(*bridge, "ready"));
    // No picture is asked until a card is selected.
    ASSERT_TRUE(seen.pictures.isEmpty());

    bridge->select(rowOf(*bridge, QStringLiteral("table")));
    // selectedCard is the card index, not the model row that was selected.
    EXPECT_EQ(bridge->selectedCard(), 2);
    QVariantMap card = bridge->selected();
    // QVariantMap keeps its keys sorted, so this list is in alphabetical order.
    EXPECT_EQ(card.keys(), QStringList({"count", "enName", "grid", "how", "mode", "name", "resultImage",
                                        "showEnglish"}));
    EXPECT_EQ(card["name"].toString(), u"Table");
    EXPECT_EQ(card["mode"].toString(), u"crafting");
    EXPECT_EQ(card["count"].toInt(), 1);
    EXPECT_FALSE(card["showEnglish"].toBool());
    // Result first, then the cells, each texture once; "ghost" has no item.
    EXPECT_EQ(seen.pictures, QStringList({"table", "plank"}));
    QVariantList grid = card["grid"].toList();
    ASSERT_EQ(grid.size(), 9);
    // The grid is three by three, row by row; a cell whose id has no item shows the bare id as its
    // name and still counts as filled.
    const QStringList names{"Plank", "Plank", "", "Plank", "Plank", "", "ghost", "", ""};
    for (int i = 0; i < 9; ++i) {
        const QVariantMap cell = grid.at(i).toMap();
        EXPECT_EQ(cell.keys(), QStringList({"filled", "imageUrl", "name"}));
        EXPECT_EQ(cell["name"].toString(), names.at(i)) << i;
        EXPECT_EQ(cell["filled"].toBool(), !names.at(i).isEmpty()) << i;
    }

    // The pictures arrive and the map follows.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        card = bridge->selected();
        return !card["resultImage"].toString().isEmpty() &&
               !card["grid"].toList().at(0).toMap()["imageUrl"].toString().isEmpty();
    }, waitMs));
    // The picture itself, as a data address: the window never opens the cache file.
    const QString opening = QStringLiteral("data:image/png;base64,");
    ASSERT_TRUE(card["resultImage"].toString().startsWith(opening));
    EXPECT_EQ(QByteArray::fromBase64(card["resultImage"].toString().mid(opening.size()).toLatin1()),
              readAll(server.files() + QStringLiteral("/assets/img/recipes/table.png")));
    // Cell 6 ("ghost") never gets an image, as no picture was asked for it.
    EXPECT_TRUE(card["grid"].toList().at(6).toMap()["imageUrl"].toString().isEmpty());

    bridge->select(rowOf(*bridge, QStringLiteral("gem")));
    card = bridge->selected();
    // An "obtain" card carries a text of how to get the item and an empty grid.
    EXPECT_EQ(card["mode"].toString(), u"obtain");
    EXPECT_EQ(card["how"].toString(), u"Found in caves.");
    EXPECT_TRUE(card["grid"].toList().isEmpty());
    bridge->select(rowOf(*bridge, QStringLiteral("oak")));
    EXPECT_EQ(bridge->selected()["mode"].toString(), u"none");
    // A row out of range gives a map with mode "none".
    bridge->select(99);
    EXPECT_EQ(bridge->selected()["mode"].toString(), u"none");

    QSignalSpy selections(bridge.get(), &AlbumBridge::selectionChanged);
    bridge->clearSelection();
    bridge->clearSelection();
    // clearSelection emits selectionChanged on every call, even when nothing was selected.
    EXPECT_EQ(selections.count(), 2);
    EXPECT_EQ(bridge->selectedCard(), -1);
    EXPECT_TRUE(bridge->selected().isEmpty());

    bridge->setLanguage(QStringLiteral("de"));
    ASSERT_TRUE(waitForState(*bridge, "ready"));
    bridge->select(rowOf(*bridge, QStringLiteral("table")));
    card = bridge->selected();
    // Under "de" the name is localised, and the English name is shown beside it.
    EXPECT_EQ(card["name"].toString(), u"Werkbank");
    EXPECT_EQ(card["enName"].toString(), u"Table");
    EXPECT_TRUE(card["showEnglish"].toBool());
}

TEST_F(AlbumBridgeTest, SelectionSurvivesTheSiteSnapshotWhileInRange) {
    struct Case {
        const char* item;
        QByteArray siteMaster;  // empty: the fixture's
        int selectedAfter;
    };
    // The first case keeps the fixture at the site, so the selected card 2 still exists; the
    // second serves a two-card master, and the selection is cleared.
    const Case cases[] = {
        {"table", {}, 2},
        {"oak", R"({"cats": [["Merrin"]], "items": {}, "cards": [[0, "a"], [0, "b"]]})", -1},
    };
    const QByteArray fixture = servedMaster();
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString key = folder.filePath(QStringLiteral("album-cache/data/recipes.json"));
        QDir().mkpath(QFileInfo(key).absolutePath());
        ASSERT_TRUE(writeAll(key, fixture + ' '));  // differs from the site's: two snapshots
        server.putFile(QStringLiteral("data/recipes.json"), c.siteMaster.isEmpty() ? fixture : c.siteMaster);
        // Holding the site's answer keeps the cached snapshot on show long enough to select a card
        // before the site snapshot replaces it.
        server.hold();
        AlbumBridge bridge(folder.path(), site());
        bridge.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return bridge.hasRecipes(); }, waitMs)) << c.item;
        bridge.select(rowOf(bridge, QString::fromLatin1(c.item)));
        ASSERT_GE(bridge.selectedCard(), 0) << c.item;
        // Releasing lets the site snapshot arrive, which the selection must survive only while its
        // card index still exists.
        server.releaseAll();
        ASSERT_TRUE(waitForState(bridge, "ready")) << c.item;
        EXPECT_EQ(bridge.selectedCard(), c.selectedAfter) << c.item;
        EXPECT_EQ(bridge.selected().isEmpty(), c.selectedAfter < 0) << c.item;
    }
}

TEST_F(AlbumBridgeTest, FailedPicturesAreAskedAgainOnlyAfterALoadOrALanguageChange) {
    auto bridge = makeBridge(site());
    BridgeSignals seen(*bridge);
    bridge->start();
    ASSERT_TRUE(waitForState(*bridge, "ready"));
    const QString missing = QStringLiteral("/assets/img/recipes/missing.png");
    // Waits until the server has sent the 404 for "missing" the given number of times, then a
    // fixed pause for the failure to reach the bridge.
    const auto answered = [&](qsizetype times) {
        // The 404 is written, then two queued hops bring the failure home.
        const bool sent = QTest::qWaitFor([&] { return server.events().count(QStringLiteral("sent\t") + missing) == times; }, waitMs);
        QTest::qWait(200);
        return sent;
    };

    bridge->requestPicture(QStringLiteral("missing"));
    ASSERT_TRUE(answered(1));
    // Once a picture has failed, asking for it again sends nothing to the worker.
    bridge->requestPicture(QStringLiteral("missing"));
    bridge->start();  // ready in the same language: no load
    bridge->requestPicture(QStringLiteral("missing"));
    EXPECT_EQ(seen.pictures, QStringList({"missing"}));

    // A language change forgets failures; a cancel forgets only what is pending.
    server.hold();
    server.release(missing);
    // A language change starts a load and forgets the earlier failure, so "missing" is asked of
    // the worker a second time.
    bridge->setLanguage(QStringLiteral("de"));
    EXPECT_EQ(bridge->state(), u"loading");
    bridge->requestPicture(QStringLiteral("missing"));
    ASSERT_TRUE(answered(2));
    // "pending" stays held at the server, so it is still outstanding when the cancel comes.
    bridge->requestPicture(QStringLiteral("pending"));
    EXPECT_EQ(seen.pictures, QStringList({"missing", "missing", "pending"}));
    // After the cancel, "missing" (failed again since the language change) is not asked, "pending"
    // is asked again, and "a-b" is not passed on.
    bridge->cancel();
    bridge->requestPicture(QStringLiteral("missing"));
    bridge->requestPicture(QStringLiteral("pending"));
    bridge->requestPicture(QStringLiteral("a-b"));
    EXPECT_EQ(seen.pictures, QStringList({"missing", "missing", "pending", "pending"}));
}

TEST_F(AlbumBridgeTest, DeletingMidLoadReturnsQuickly) {
    server.hold();
    auto bridge = makeBridge(site());
    bridge->start();
    bridge->requestPicture(QStringLiteral("oak_log"));
    // Two transfers are open at once: the album load and the picture, both held by the server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.openNow() == 2; }, waitMs));
    QElapsedTimer clock;
    clock.start();
    // Destroying the bridge must abort the held transfers rather than wait them out.
    bridge.reset();
    // Waiting for the held transfers would take the worker's transfer time-out.
    EXPECT_LT(clock.elapsed(), qt::album::AlbumWorker::transferTimeoutMs / 2);
}

}  // namespace
}  // namespace tarven::test
