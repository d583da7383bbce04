// Appearance and the settings file, the automatic-update choice, the
// preferences the worker reads, and the diagnostics report written through
// the bridge.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QSysInfo>

#include "qt/tests/store_bridge/bridge_fixture.hpp"
#include "qt/tests/store_bridge/store_bridge_probe.hpp"

namespace tarven::test {
namespace {

namespace fs = std::filesystem;
using qt::StoreBridge;

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class Preferences : public StoreBridgeTest {
protected:
    std::string settingsFile() const { return data().toStdString() + "/settings.json"; }
};

TEST_F(Preferences, AppearanceTakesThreeValuesExactly) {
    auto bridge = makeBridge();
    QSignalSpy changed(bridge.get(), &StoreBridge::appearanceChanged);
    const struct {
        const char* value;
        const char* expected;
        int emitted;
    } steps[] = {{"Dark", "system", 0}, {"light", "light", 1}, {"light", "light", 0},
                 {"dark", "dark", 1},   {"sepia", "system", 1}, {"", "system", 0}};
    for (const auto& step : steps) {
        bridge->setAppearance(step.value);
        EXPECT_EQ(bridge->appearance(), QString(step.expected)) << step.value;
        EXPECT_EQ(changed.count(), step.emitted) << step.value;
        changed.clear();
    }
    EXPECT_FALSE(fs::exists(settingsFile())) << "only a choice writes the file";
}

TEST_F(Preferences, EveryChoiceWritesTheCompactSettingsFile) {
    auto bridge = makeBridge();
    bridge->chooseAppearance("dark");
    EXPECT_EQ(contentOf(settingsFile()), R"({"appearance":"dark"})");
    EXPECT_EQ(jsonMemberOf(settingsFile(), "appearance"), "\"dark\"");
    fs::remove(settingsFile());
    bridge->chooseAppearance("dark");
    EXPECT_EQ(contentOf(settingsFile()), R"({"appearance":"dark"})") << "written again though unchanged";
    bridge->chooseAppearance("sepia");
    EXPECT_EQ(contentOf(settingsFile()), R"({"appearance":"system"})");
    EXPECT_EQ(bridge->statusLine(), QString());
}

TEST_F(Preferences, ADataFolderThatIsAFileKeepsTheChoiceAndSaysSo) {
    scratch().write("pelmont", "not a folder");
    auto bridge = makeBridge();
    bridge->chooseAppearance("light");
    EXPECT_EQ(bridge->appearance(), QString("light"));
    EXPECT_EQ(bridge->statusLine(), QString("The choice could not be saved on this computer."));
    EXPECT_EQ(contentOf(data().toStdString()), "not a folder");
}

TEST_F(Preferences, AutomaticUpdatesAreSavedEvenWhenUnchanged) {
    auto bridge = makeBridge("list.json");
    bridge->start();
    ASSERT_TRUE(waitIdle(*bridge));
    QSignalSpy settings(bridge.get(), &StoreBridge::settingsChanged);
    ASSERT_TRUE(bridge->autoUpdate());
    bridge->chooseAutoUpdate(true);
    EXPECT_EQ(settings.count(), 0);
    EXPECT_EQ(bridge->busyText(), QString("Saving"));
    ASSERT_TRUE(waitIdle(*bridge));
    EXPECT_EQ(jsonMemberOf(data().toStdString() + "/launcher-config.json", "auto_update"), "true");
    bridge->chooseAutoUpdate(false);
    EXPECT_EQ(settings.count(), 1);
    ASSERT_TRUE(waitIdle(*bridge));
    EXPECT_EQ(jsonMemberOf(data().toStdString() + "/launcher-config.json", "auto_update"), "false");
}

TEST_F(Preferences, LoadedPreferencesSignalOnlyAChange) {
    auto bridge = makeBridge();
    const qt::StoreBridgeProbe probe(*bridge);
    QSignalSpy settings(bridge.get(), &StoreBridge::settingsChanged);
    probe.preferencesLoaded(true, QString());
    EXPECT_EQ(settings.count(), 0);
    probe.preferencesLoaded(false, "/srv/agent");
    EXPECT_EQ(settings.count(), 1);
    EXPECT_FALSE(bridge->autoUpdate());
    EXPECT_EQ(bridge->agentFolder(), QString("/srv/agent"));
}

TEST_F(Preferences, TheReportHoldsTwelveLinesAndNoSecret) {
    auto bridge = makeBridge();
    const qt::StoreBridgeProbe probe(*bridge);
    probe.setManifestUrl("https://reader:hunter2@127.0.0.1:8443/list.json?token=abc123#part");
    probe.preferencesLoaded(false, home() + "/agent-with-key");
    bridge->setAppearance("dark");
    QSignalSpy settings(bridge.get(), &StoreBridge::settingsChanged);
    const std::string report = scratch().path() + "/report.txt";
    bridge->exportDiagnostics(QString::fromStdString(report));
    EXPECT_EQ(bridge->diagnosticsStatus(), QString("Report saved on this computer."));
    EXPECT_EQ(settings.count(), 1);

    const QString text = QString::fromStdString(contentOf(report));
    const QStringList lines = text.split('\n');
    ASSERT_EQ(lines.size(), 13) << text.toStdString();
    EXPECT_EQ(lines.last(), QString()) << "the last line ends in a line feed";
    EXPECT_TRUE(QRegularExpression(R"(^Written: \d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$)").match(lines[1]).hasMatch())
        << lines[1].toStdString();
    EXPECT_EQ(lines.mid(2, 10), (QStringList{"Tarven.Core: " + bridge->coreVersion(),
                                             "System: " + QSysInfo::prettyProductName(),
                                             "Language: en",
                                             "Appearance: dark",
                                             "Automatic updates: no",
                                             "Product list address: https://127.0.0.1:8443/list.json",
                                             "Minecraft folder: not set",
                                             "Latest pack: not set",
                                             "Pelmont Agent folder chosen: yes",
                                             "This file stays on this computer. Nothing in it is sent anywhere."}));
    EXPECT_EQ(lines[0], QString("Pelmont diagnostics"));
    for (const char* secret : {"hunter2", "reader", "abc123", "agent-with-key"}) {
        EXPECT_FALSE(text.contains(secret)) << secret;
    }
}

TEST_F(Preferences, AReportThatCannotBeWrittenLeavesNoFile) {
    auto bridge = makeBridge();
    QSignalSpy settings(bridge.get(), &StoreBridge::settingsChanged);
    const std::string missing = scratch().path() + "/no/such/folder/report.txt";
    bridge->exportDiagnostics(QString::fromStdString(missing));
    EXPECT_EQ(bridge->diagnosticsStatus(), QString("The report could not be saved to that file."));
    EXPECT_FALSE(fs::exists(scratch().path() + "/no"));
    bridge->exportDiagnostics(QString());
    EXPECT_EQ(bridge->diagnosticsStatus(), QString("No file was chosen."));
    EXPECT_EQ(settings.count(), 2);
}

}  // namespace
}  // namespace tarven::test
