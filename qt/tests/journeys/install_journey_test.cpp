// A third-party product installed from the Discover page in the real
// program: its card, its page's Get, the notice that Cancel and Escape turn
// down and Continue accepts, the task bar, and the jars in mods/ checked by
// sha256sum against the product list.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>

#include "qt/tests/window/page_probe.hpp"
#include "program_journey.hpp"
#include "journey_steps.hpp"

namespace tarven::qt::journey {
namespace {

class InstallJourney : public ProgramJourney {
protected:
    // The sha256 the served product list names for `block`.
    QString listedSha256(const QString& list, const QString& block) const {
        QFile file(served(list));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(file.readAll()).object().value(block).toObject().value("sha256").toString();
    }
};

QQuickItem* cardTitled(const StartedProgram& program, const QString& title) {
    for (QQuickItem* card : test::itemsNamed(windowOf(program)->contentItem(), QStringLiteral("productCard"))) {
        if (textOf(findItem(card, QStringLiteral("cardTitle"))) == title) return card;
    }
    return nullptr;
}

TEST_F(InstallJourney, NoticeTurnedDownTwiceThenAcceptedInstallsVobbleAndFabricApi) {
    // Slow enough that the task bar can be read while the package comes.
    server().set_delay("/files/vobble-1.0.jar", 800);
    const int status = runProgram("journey-list.json", [&](const StartedProgram& program) {
        StoreBridge& store = program.store;
        ASSERT_TRUE(waitForIdleStore(program));
        ASSERT_EQ(store.packRoot(), minecraft());
        // The notice is built in the background after the first frame.
        const auto findDialog = [&program] {
            return program.window->findChild<QObject*>(QStringLiteral("consentDialog"));
        };
        waitUntil([&findDialog] { return findDialog() != nullptr; });
        QObject* dialog = findDialog();
        ASSERT_NE(dialog, nullptr);
        const auto dialogOpen = [dialog] { return dialog->property("opened").toBool(); };
        // The tasks begun, by their text (busyChanged also carries progress),
        // and whether the dialog was still open as each began.
        QStringList begun;
        QStringList order;
        bool wasBusy = store.busy();
        // Ends the connections with these steps: the store still signals
        // while the program winds down.
        const QObject watch;
        QObject::connect(&store, &StoreBridge::busyChanged, &watch, [&] {
            if (store.busy() && !wasBusy) {
                begun << store.busyText();
                order << (dialogOpen() ? "install" : "install after closing");
            }
            wasBusy = store.busy();
        });

        QQuickItem* card = cardTitled(program, QStringLiteral("Vobble!"));
        ASSERT_NE(card, nullptr);
        click(program, card);
        QQuickItem* action = waitForItem(program, QStringLiteral("actionButton"));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(textOf(action), "Get");
        ASSERT_TRUE(action->isEnabled());

        enum class TurnDown { cancelButton, escapeKey };
        for (const TurnDown way : {TurnDown::cancelButton, TurnDown::escapeKey}) {
            SCOPED_TRACE(way == TurnDown::cancelButton ? "Cancel" : "Escape");
            click(program, action);
            ASSERT_TRUE(waitUntil(dialogOpen));
            EXPECT_EQ(dialog->property("block").toString(), "vobble") << "set before the dialog opened";
            if (way == TurnDown::cancelButton)
                click(program, waitForItem(program, QStringLiteral("cancelConsent")));
            else
                press(program, Qt::Key_Escape);
            ASSERT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
            EXPECT_FALSE(store.noticeAccepted());
            EXPECT_EQ(begun, QStringList());
        }
        EXPECT_EQ(requestsFor("/files/vobble-1.0.jar") + requestsFor("/files/fabric-api-0.92.0.jar"), 0);
        EXPECT_TRUE(QDir(mods()).isEmpty());

        // Continue: the yes is given while the dialog is open, the install
        // begins while it is still open, and then it closes.
        QObject::connect(&store, &StoreBridge::noticeAcceptedChanged, &watch, [&] {
            if (store.noticeAccepted()) order << (dialogOpen() ? "accepted" : "accepted after closing");
        });
        QQuickItem* taskText = item(program, QStringLiteral("taskText"));
        ASSERT_NE(taskText, nullptr);
        // Every text the task bar shows from now on, in order.
        QSignalSpy taskTexts(taskText, SIGNAL(textChanged(QString)));
        click(program, action);
        ASSERT_TRUE(waitUntil(dialogOpen));
        click(program, waitForItem(program, QStringLiteral("continueConsent")));
        ASSERT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
        order << "closed";
        EXPECT_EQ(order, (QStringList{"accepted", "install", "closed"}));
        EXPECT_FALSE(store.noticeAccepted()) << "one acceptance, one install";

        EXPECT_TRUE(taskText->isVisible());

        ASSERT_TRUE(waitForIdleStore(program));
        EXPECT_TRUE(waitUntil([&] { return textOf(action) == "Open"; })) << textOf(action).toStdString();
        EXPECT_TRUE(action->isEnabled()) << "a product is installed: the launcher may open";
        ASSERT_FALSE(taskTexts.isEmpty());
        EXPECT_EQ(taskTexts.first().value(0).toString(), "Installing vobble");
        EXPECT_EQ(textOf(taskText), "Vobble! 1.0 is installed.");
        EXPECT_TRUE(taskText->isVisible()) << "the outcome stays in the task bar";
        EXPECT_EQ(begun, QStringList{"Installing vobble"});
    });
    EXPECT_EQ(status, 0);

    ASSERT_EQ(listedSha256("journey-list.json", "vobble").size(), 64);
    ASSERT_EQ(listedSha256("journey-list.json", "fabric_api").size(), 64);
    const QString jar = mods() + "/vobble-1.0.jar";
    ASSERT_TRUE(QFile::exists(jar)) << QDir(mods()).entryList().join(' ').toStdString();
    EXPECT_EQ(sha256sum(jar), listedSha256("journey-list.json", "vobble"));
    EXPECT_EQ(sha256sum(jar), sha256sum(served("vobble-1.0.jar")));
    const QString fabricApi = mods() + "/fabric-api-0.92.0.jar";
    ASSERT_TRUE(QFile::exists(fabricApi));
    EXPECT_EQ(sha256sum(fabricApi), listedSha256("journey-list.json", "fabric_api"));
    EXPECT_EQ(QDir(mods()).entryList(QDir::Files | QDir::Hidden), (QStringList{"fabric-api-0.92.0.jar", "vobble-1.0.jar"}));
    // Fabric API is placed before the product it serves is fetched.
    QStringList fetched;
    for (const auto& request : server().requests())
        if (request.path.rfind("/files/", 0) == 0) fetched << QString::fromStdString(request.path);
    EXPECT_EQ(fetched, (QStringList{"/files/fabric-api-0.92.0.jar", "/files/vobble-1.0.jar"}));
}

}  // namespace
}  // namespace tarven::qt::journey
