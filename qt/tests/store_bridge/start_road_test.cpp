// The start road against the real worker: settings, the Minecraft folder
// found below HOME, the product list over HTTPS, and the failures on the way
// that must reach the status line and leave the bridge idle.
#include <unistd.h>

#include <filesystem>

#include <QSignalSpy>

#include "bridge_fixture.hpp"
#include "qt/models/catalog_model.hpp"
#include "store_bridge_probe.hpp"

namespace tarven::test {
namespace {

using qt::StoreBridge;
using qt::StoreBridgeProbe;

class StartRoad : public StoreBridgeTest {};

TEST_F(StartRoad, FindsAndSavesTheFolderAndFillsBothLists) {
    writeConfig({{"manifest_url", https("/files/list.json")}});
    auto bridge = makeBridge();
    const StoreBridgeProbe probe(*bridge);
    QSignalSpy folder(bridge.get(), &StoreBridge::packRootChanged);
    bridge->start();
    bridge->start();
    EXPECT_EQ(probe.busyCount(), 1) << "start runs once";
    EXPECT_EQ(bridge->busyText(), QString("Reading settings"));
    EXPECT_EQ(bridge->heroValue(), QString("Starting"));
    EXPECT_TRUE(std::filesystem::is_directory(data().toStdString() + "/cache"));

    ASSERT_TRUE(waitIdle(*bridge));
    EXPECT_EQ(bridge->packRoot(), minecraft());
    EXPECT_GE(folder.count(), 1);
    EXPECT_EQ(jsonMemberOf(data().toStdString() + "/launcher-config.json", "pack_path"),
              "\"" + minecraft().toStdString() + "\"");
    EXPECT_EQ(bridge->manifestUrl(), https("/files/list.json"));
    EXPECT_EQ(brandsOf(*bridge).rowCount(), 3);
    EXPECT_GT(qobject_cast<qt::CatalogModel*>(bridge->catalog())->totalCount(), 0);
    EXPECT_TRUE(bridge->brandListLoaded());
    EXPECT_EQ(bridge->heroValue(), QString("Up to date"));
    EXPECT_EQ(bridge->heroSubtitle(), QString("Latest pack 6.2.0"));
    EXPECT_EQ(bridge->launchReason(), QString("Install a product first. The launcher opens after that."));
    EXPECT_EQ(bridge->statusLine(), QString());
    EXPECT_EQ(requestsFor("/files/list.json"), 1);

    // Asked again while idle, the list is fetched again; while busy, not.
    bridge->refresh();
    EXPECT_EQ(bridge->busyText(), QString("Checking for updates"));
    bridge->refresh();
    bridge->chooseFolder(home());
    EXPECT_EQ(probe.busyCount(), 1);
    ASSERT_TRUE(waitIdle(*bridge));
    EXPECT_EQ(requestsFor("/files/list.json"), 2);
    EXPECT_EQ(bridge->packRoot(), minecraft());
}

TEST_F(StartRoad, NeedsAnAddressOrAFileToLoadTheList) {
    auto bridge = makeBridge();
    QSignalSpy busy(bridge.get(), &StoreBridge::busyChanged);
    bridge->refresh();
    EXPECT_EQ(bridge->statusLine(), QString("No product list address is set."));
    EXPECT_EQ(busy.count(), 0);
    EXPECT_FALSE(bridge->busy());
}

TEST_F(StartRoad, AChosenFolderIsSavedAndScannedEvenWhenUnchanged) {
    auto bridge = makeBridge("list.json");
    bridge->start();
    ASSERT_TRUE(waitIdle(*bridge));
    ASSERT_EQ(bridge->packRoot(), minecraft());
    QSignalSpy folder(bridge.get(), &StoreBridge::packRootChanged);
    QSignalSpy brands(bridge.get(), &StoreBridge::brandsChanged);
    bridge->chooseFolder(minecraft());
    EXPECT_EQ(bridge->busyText(), QString("Reading the folder"));
    ASSERT_TRUE(waitIdle(*bridge));
    EXPECT_EQ(folder.count(), 1);
    EXPECT_GE(brands.count(), 1) << "rescanned";
    bridge->chooseFolder(QString());
    EXPECT_FALSE(bridge->busy());
}

// Each failure reaches the status line as a sentence, and busy comes back.
TEST_F(StartRoad, ShowsEveryFailureAndComesBackIdle) {
    const QString gone = home() + "/gone";
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string manifestFile;
        std::function<void(StoreBridge&)> act;
        QString expected;  // the whole sentence, or a part of it after "~" (the core's own words)
    };
    const auto address = [this](QString url) {
        return [this, url] { writeConfig({{"manifest_url", url}}); };
    };
    const auto nothing = [](StoreBridge&) {};
    const QString plain = QString::fromStdString(server().http("/files/list.json"));
    const Case cases[] = {
        {"refused product list", address(https("/files/refused.json")), {}, nothing, "~Manifest is not valid JSON"},
        {"http address", address(plain), {}, nothing,
         "Refusing to fetch manifest over non-HTTPS URL: " + plain + " (only https:// is allowed)"},
        {"missing folder",
         [this, gone] { writeConfig({{"pack_path", gone}}); },
         "list.json", [](StoreBridge& b) { b.install("merrin"); }, "Choose a Minecraft folder first."},
        {"corrupted package", {}, "list.json", [](StoreBridge& b) { b.install("fennick"); }, "~did not pass"},
        {"third-party refusal", {}, "list.json",
         [](StoreBridge& b) {
             // A list that has not caught up: vobble is not known as another maker's brand here.
             brandsOf(b).setRows({brandRow("merrin", "NOT_INSTALLED", "")});
             b.install("vobble");
         },
         "~Vobble!"},
        {"unreadable configuration",
         [this] {
             const std::string config = data().toStdString() + "/launcher-config.json";
             std::filesystem::create_directories(data().toStdString());
             ASSERT_EQ(::symlink(config.c_str(), config.c_str()), 0);  // a loop: it cannot be inspected
         },
         {}, nothing, "~launcher-config.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(data().toStdString());
        if (c.prepare) c.prepare();
        auto bridge = makeBridge(c.manifestFile);
        bridge->start();
        ASSERT_TRUE(waitIdle(*bridge));
        c.act(*bridge);
        ASSERT_TRUE(waitIdle(*bridge));
        const QString status = bridge->statusLine();
        if (c.expected.startsWith('~')) {
            EXPECT_TRUE(status.contains(c.expected.mid(1))) << status.toStdString();
        } else {
            EXPECT_EQ(status, c.expected);
        }
        EXPECT_FALSE(bridge->busy());
        EXPECT_FALSE(bridge->cancelAvailable());
    }
    EXPECT_EQ(std::filesystem::directory_iterator(mods()), std::filesystem::directory_iterator())
        << "nothing reached the mods folder";
}

TEST_F(StartRoad, AnUnreadableConfigurationStopsTheRoadThere) {
    std::filesystem::create_directories(data().toStdString());
    const std::string config = data().toStdString() + "/launcher-config.json";
    ASSERT_EQ(::symlink(config.c_str(), config.c_str()), 0);
    auto bridge = makeBridge("list.json");
    bridge->start();
    ASSERT_TRUE(waitIdle(*bridge));
    EXPECT_EQ(bridge->packRoot(), QString()) << "no folder search followed";
    EXPECT_FALSE(bridge->brandListLoaded()) << "no product list followed";
    EXPECT_EQ(bridge->heroValue(), QString("Starting"));
}

}  // namespace
}  // namespace tarven::test
