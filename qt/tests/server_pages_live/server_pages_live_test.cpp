// The Settings and Server pages in the real window over the real store
// bridge: choices reach their files, a report is written, the Server page
// drives the stand-in agent, and names another user's program on its port.
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QTest>

#include "qt/tests/store_agent/agent_fixture.hpp"
#include "qt/tests/store_bridge/bridge_fixture.hpp"
#include "qt/tests/window/page_probe.hpp"
#include "qt/tests/window/window_stage.hpp"

namespace tarven::test {
namespace {

using qt::test::clickOn;
using qt::test::findItem;
using qt::test::WindowStage;

const char* statusWithBackup =
    R"({"agent":"1.4.0","serverState":"RUNNING","players":3,)"
    R"("lastBackup":{"id":"b-7","madeAt":"2025-12-14T08:13:20Z","bytes":100}})";

class ServerPagesLive : public StoreBridgeTest {
protected:
    QString textOf(QQuickItem* page, const char* name) {
        QQuickItem* item = findItem(page, name);
        return item ? item->property("text").toString() : QString("<no %1>").arg(name);
    }
    // Every answer of the stand-in agent from now on: this body, after a wait.
    void scriptAgent(int delayMs) {
        const QJsonObject step{{"body", QString(statusWithBackup)}, {"delay_ms", delayMs}};
        side_.agent().script(QJsonDocument(QJsonArray{step}).toJson(QJsonDocument::Compact).toStdString());
    }
    AgentSide side_;
};

TEST_F(ServerPagesLive, ChoicesReportAndAgentActionsGoThroughTheStore) {
    ASSERT_TRUE(side_.agent().started());
    scriptAgent(0);
    auto bridge = makeBridge("list.json");
    bridge->start();
    ASSERT_TRUE(waitIdle(*bridge));

    WindowStage stage;
    stage.engine().rootContext()->setContextProperty("store", bridge.get());
    QObject::connect(bridge.get(), &qt::StoreBridge::languageChanged, &stage.engine(), &QQmlEngine::retranslate);
    QQuickWindow* window = stage.load();
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    stage.showPage("settings");
    stage.settle();
    QQuickItem* settings = stage.item("settingsPage");

    // "Dark" writes settings.json.
    QList<QQuickItem*> rows;
    for (QQuickItem* child : findItem(settings, "appearanceList")->childItems())
        if (child->objectName() == "appearanceRow") rows << child;
    ASSERT_EQ(rows.size(), 3);
    clickOn(window, rows[1]);
    EXPECT_EQ(jsonMemberOf((data() + "/settings.json").toStdString(), "appearance"), "\"dark\"");

    // A report to the path an accepted save dialog hands over.
    const QString report = QString::fromStdString(scratch().path()) + "/report.txt";
    bridge->exportDiagnostics(report);
    ASSERT_TRUE(waitFor([&] { return textOf(settings, "diagnosticsStatus") == "Report saved on this computer."; }, 5000))
        << qPrintable(textOf(settings, "diagnosticsStatus"));
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    EXPECT_EQ(lines.first(), "Pelmont diagnostics");
    EXPECT_TRUE(lines.contains("Appearance: dark"));
    EXPECT_EQ(lines.value(lines.size() - 2), "This file stays on this computer. Nothing in it is sent anywhere.");

    // The agent folder as an accepted folder dialog hands it over.
    bridge->chooseAgentFolder(side_.agentFolder());
    ASSERT_TRUE(waitIdle(*bridge));
    stage.showPage("studio");
    QQuickItem* studio = stage.item("studioPage");
    ASSERT_TRUE(waitFor([&] { return textOf(studio, "hero") == "Running"; }, 10000)) << qPrintable(textOf(studio, "hero"));
    const QString backupLine = textOf(studio, "lastBackupLine");
    EXPECT_TRUE(backupLine.startsWith("Last backup ") && backupLine.size() > 12) << qPrintable(backupLine);

    // "Stop" reaches the agent while the task bar names the task.
    scriptAgent(1500);
    const std::size_t before = side_.agent().requests().size();
    stage.settle();
    clickOn(window, findItem(studio, "stopButton"));
    ASSERT_TRUE(bridge->busy());
    EXPECT_EQ(stage.item("taskText")->property("text").toString(), "Sending to Pelmont Agent");
    // A read pass may still be finishing; the stop follows it.
    auto stopSent = [&] {
        const std::vector<AgentRequestLog> requests = side_.agent().requests();
        for (std::size_t i = before; i < requests.size(); ++i)
            if (requests[i].method == "POST" && requests[i].path == "/api/v5/actions/stop") return true;
        return false;
    };
    ASSERT_TRUE(waitFor(stopSent, 10000));
    ASSERT_TRUE(waitIdle(*bridge));
    scriptAgent(0);

    // Japanese translates the pages and is saved; the backup's time stays.
    stage.showPage("settings");
    stage.settle();
    for (QQuickItem* child : findItem(settings, "languageList")->childItems())
        if (child->objectName() == "languageRow" && child->property("text").toString() == "日本語") clickOn(window, child);
    ASSERT_TRUE(waitIdle(*bridge));
    EXPECT_EQ(bridge->language(), "ja");
    EXPECT_EQ(jsonMemberOf((data() + "/launcher-config.json").toStdString(), "language"), "\"ja\"");
    EXPECT_EQ(textOf(settings, "autoUpdateNote"), "ストア用に保存されます。Pelmont はまだ自動でアップデートをインストールしません。");
    stage.showPage("studio");
    ASSERT_TRUE(waitFor([&] { return textOf(studio, "hero") == "稼働中"; }, 10000)) << qPrintable(textOf(studio, "hero"));
    EXPECT_EQ(textOf(studio, "lastBackupLine"), "前回のバックアップ " + backupLine.mid(12));
}

TEST_F(ServerPagesLive, AnotherUsersProgramOnTheAgentsPortIsNamedAndGetsNothing) {
    // It took the agent's port while the agent was down, and would answer "Running".
    ASSERT_EQ(::geteuid(), 0u) << "the other user's program needs root to start";
    const FakeAgent stranger(std::string(agentToken), 65534);
    ASSERT_TRUE(stranger.started());
    auto bridge = makeBridge("list.json");
    bridge->start();
    ASSERT_TRUE(waitIdle(*bridge));

    WindowStage stage;
    stage.engine().rootContext()->setContextProperty("store", bridge.get());
    QQuickWindow* window = stage.load();
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    bridge->chooseAgentFolder(side_.agentFolder(stranger.config()));
    ASSERT_TRUE(waitIdle(*bridge));
    stage.showPage("studio");
    QQuickItem* studio = stage.item("studioPage");
    const QString sentence = "Another program holds Pelmont Agent's port, so Pelmont sent it nothing.";
    ASSERT_TRUE(waitFor([&] { return textOf(studio, "readFailureLine") == sentence; }, 10000))
        << qPrintable(textOf(studio, "readFailureLine"));
    EXPECT_EQ(textOf(studio, "hero"), "Agent not running");
    EXPECT_TRUE(stranger.raw_log().empty()) << "the token reached the other user's program";
}

}  // namespace
}  // namespace tarven::test
