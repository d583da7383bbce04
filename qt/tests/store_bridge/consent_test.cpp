// The notice for brands by other makers: when install asks for it, what one
// acceptance covers, and that updates never ask.
#include <QSignalSpy>

#include "bridge_fixture.hpp"
#include "store_bridge_probe.hpp"

namespace tarven::test {
namespace {

using qt::StoreBridge;
using qt::StoreBridgeProbe;

class Consent : public StoreBridgeTest {};

TEST_F(Consent, AsksOncePerThirdPartyInstallAndNeverForUpdates) {
    auto bridge = makeBridge();
    const StoreBridgeProbe probe(*bridge);
    probe.setPackRoot(minecraft());
    probe.brandsReady({brandRow("merrin", "NOT_INSTALLED", ""), brandRow("vobble", "UPDATE_AVAILABLE", "/m/v.jar", true),
                       brandRow("tamsel", "NOT_INSTALLED", "", true)},
                      "");
    QSignalSpy consent(bridge.get(), &StoreBridge::consentNeeded);
    QSignalSpy accepted(bridge.get(), &StoreBridge::noticeAcceptedChanged);

    struct Step {
        const char* action;  // "accept", "busy", "install" or "update"
        const char* block;
        const char* asked;  // the block of consentNeeded, or "" for none
        const char* task;   // the busy text begun, or "" for none
        bool acceptedAfter;
        int acceptedSignals;
    };
    const Step steps[] = {
        {"install", "vobble", "vobble", "", false, 0},
        {"accept", "", "", "", true, 1},
        {"accept", "", "", "", true, 0},  // the same value: nothing to announce
        {"install", "tamsel", "tamsel", "", false, 1},  // accepted for vobble's notice, not tamsel's
        {"accept", "", "", "", true, 1},
        {"install", "vobble", "vobble", "", false, 1},  // tamsel's notice came last
        {"accept", "", "", "", true, 1},
        {"install", "vobble", "", "Installing vobble", false, 1},
        {"install", "vobble", "vobble", "", false, 0},  // one acceptance, one install
        {"accept", "", "", "", true, 1},
        {"install", "merrin", "", "Installing merrin", false, 1},  // an own brand uses it up
        {"install", "lumen", "", "Installing lumen", false, 0},  // not in the list: no notice
        {"accept", "", "", "", true, 1},
        {"busy", "vobble", "", "", false, 1},  // ignored while busy: the acceptance is dropped
        {"accept", "", "", "", true, 1},
        {"install", "", "", "", false, 1},  // ignored without a block: dropped too
        {"accept", "", "", "", true, 1},
        {"update", "vobble", "", "Updating vobble", true, 0},
        {"update", "tamsel", "", "", true, 0},  // nothing installed to update
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.action) + " " + step.block);
        consent.clear();
        accepted.clear();
        const std::string action = step.action;
        QStringList begun;
        const auto connection =
            QObject::connect(bridge.get(), &StoreBridge::busyChanged, [&] {
                if (bridge->busy() && !begun.contains(bridge->busyText())) begun << bridge->busyText();
            });
        if (action == "accept") {
            bridge->setProperty("noticeAccepted", true);
        } else if (action == "busy") {
            probe.beginTask("Saving");
            begun.clear();
            bridge->install(step.block);
            probe.taskFinished("config");
        } else if (action == "install") {
            bridge->install(step.block);
        } else {
            bridge->update(step.block);
        }
        QObject::disconnect(connection);
        EXPECT_EQ(consent.count(), *step.asked ? 1 : 0);
        if (*step.asked && consent.count() == 1) {
            EXPECT_EQ(consent[0][0].toString(), QString(step.asked));
        }
        EXPECT_EQ(begun, *step.task ? QStringList{step.task} : QStringList());
        EXPECT_EQ(bridge->noticeAccepted(), step.acceptedAfter);
        EXPECT_EQ(accepted.count(), step.acceptedSignals);
        // The worker has no product list: every begun install ends at once.
        ASSERT_TRUE(waitIdle(*bridge));
    }
    EXPECT_EQ(bridge->statusLine(), QString("Nothing installed to update for tamsel."));
}

}  // namespace
}  // namespace tarven::test
