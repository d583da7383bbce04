// The bridge's agent members over its real worker and the stand-in agent:
// the folder choice and its saving, the quiet read pass, the values its
// answers leave, the actions and restores with their refusals, a cancel, and
// a read that must not undo the cancel of an install.
#include <unistd.h>

#include <QJsonDocument>
#include <QMetaObject>
#include <QSignalSpy>

#include "agent_fixture.hpp"
#include "qt/tests/store_bridge/bridge_fixture.hpp"
#include "qt/tests/gui_support/context_translator.hpp"
#include "qt/store/agent_failure_text.hpp"
#include "qt/tests/store_bridge/store_bridge_probe.hpp"

namespace tarven::test {
namespace {

using qt::StoreBridge;
using qt::StoreBridgeProbe;

// The sentence the bridge shows when an agent call is asked for before any folder is chosen;
// several tests below compare against it.
const QString missingFolder = "Choose the Pelmont Agent folder in Settings first.";

// Adds one AgentSide to the bridge fixture, so each test gets its own agent, token and scratch
// folders.
class BridgeAgent : public StoreBridgeTest {
protected:
    void SetUp() override {
        StoreBridgeTest::SetUp();
        // Every test needs the listener up, and an ASSERT in SetUp stops the test before any
        // bridge is made.
        ASSERT_TRUE(side_.agent().started()) << "the stand-in agent did not start";
    }

    // A started, idle bridge over the served product list whose agent folder
    // is `folder` (none when empty).
    std::unique_ptr<StoreBridge> readyBridge(const QString& folder, const std::string& list = "list.json") {
        auto bridge = makeBridge(list);
        bridge->start();
        EXPECT_TRUE(waitIdle(*bridge));
        // An empty folder skips the choice and leaves the bridge with no agent folder; choosing
        // one starts a save task, which is why there is a second wait.
        if (!folder.isEmpty()) {
            bridge->chooseAgentFolder(folder);
            EXPECT_TRUE(waitIdle(*bridge));
        }
        return bridge;
    }

    // Hands the bridge one worker answer, as the queued signal would.
    static void answer(StoreBridge& bridge, int call, const QString& failure, const QString& valueJson) {
        // DirectConnection runs the slot at once on this thread, so the bridge's values can be
        // checked on the next line without running the event loop; the status argument is always 0
        // here.
        QMetaObject::invokeMethod(&bridge, "onAgentFinished", Qt::DirectConnection, Q_ARG(int, call),
                                  Q_ARG(QString, failure), Q_ARG(int, 0), Q_ARG(QString, valueJson));
    }

    // Counts every request the agent has logged since the test began, from all bridges together.
    std::size_t requestCount() { return side_.agent().requests().size(); }

    AgentSide side_;
};

QVariant jsonValue(const char* json) {
    // The text is wrapped in brackets because fromJson needs an array or object at the top level,
    // so a bare 42 or string parses too; value(0) gives an invalid QVariant when parsing fails.
    return QJsonDocument::fromJson(QByteArray("[") + json + "]").toVariant().toList().value(0);
}

// A property's value as JSON text, for a comparison that ignores key order.
QJsonDocument asJson(const QVariant& value) { return QJsonDocument::fromVariant(QVariantList{value}); }

TEST(AgentFailureText, OneSentencePerWordInTheQObjectContext) {
    const struct {
        const char* word;
        const char* sentence;
    } table[] = {
        {"NONE", ""},
        {"NOT_RUNNING", "Pelmont Agent is not running."},
        {"NO_API", "Pelmont Agent is not set up in this folder."},
        {"UNAUTHORISED", "Pelmont Agent refused the connection. Check the Pelmont Agent folder."},
        {"BUSY", "Pelmont Agent is busy. Try again in a moment."},
        {"LOCKED", "Pelmont Agent is locked by another action."},
        {"NOT_CONFIRMED", "The action was not confirmed."},
        {"CANCELLED", "Stopped."},
        {"PORT_TAKEN", "Another program holds Pelmont Agent's port, so Pelmont sent it nothing."},
        {"CONFIG_NOT_TRUSTED",
         "The file tarven-agent.json in this folder is a link or belongs to another user, so Pelmont did not read it."},
        {"UNEXPECTED", "Pelmont Agent answered in a way Pelmont does not understand."},
        {"busy", "Pelmont Agent answered in a way Pelmont does not understand."},
        {"", "Pelmont Agent answered in a way Pelmont does not understand."},
    };
    for (const auto& row : table) EXPECT_EQ(qt::agentFailureText(row.word), QString(row.sentence)) << row.word;
    // With a translator for the QObject context, the sentence comes back in brackets, which shows
    // the lookup uses that context; NONE stays empty even then. Unknown words, including a
    // lowercase one or an empty one, fall back to the UNEXPECTED sentence.
    const qt::test::ContextTranslator translator("QObject");
    EXPECT_EQ(qt::agentFailureText("LOCKED"), QString("[Pelmont Agent is locked by another action.]"));
    EXPECT_EQ(qt::agentFailureText("NONE"), QString());
}

TEST_F(BridgeAgent, ARefreshWithoutFolderAsksForOneAndChoosingItIsSaved) {
    auto bridge = readyBridge({});
    QSignalSpy agentChanged(bridge.get(), &StoreBridge::agentChanged);
    QSignalSpy settingsChanged(bridge.get(), &StoreBridge::settingsChanged);
    QSignalSpy busyChanged(bridge.get(), &StoreBridge::busyChanged);
    // With no folder, the failure is set at once and no task starts, so agentChanged fires once
    // and busyChanged stays silent.
    bridge->refreshAgent();
    EXPECT_EQ(bridge->agentFailure(), missingFolder);
    EXPECT_FALSE(bridge->agentConnected());
    EXPECT_EQ(agentChanged.count(), 1);
    EXPECT_EQ(busyChanged.count(), 0);

    const QString folder = side_.agentFolder();
    agentChanged.clear();
    bridge->chooseAgentFolder(folder);
    EXPECT_EQ(bridge->agentFolder(), folder);
    EXPECT_EQ(bridge->agentFailure(), QString());
    EXPECT_EQ(agentChanged.count(), 1);
    // The folder and the cleared failure are visible right away, while the write of
    // launcher-config.json runs as a task shown as Saving.
    EXPECT_EQ(settingsChanged.count(), 1);
    EXPECT_EQ(bridge->busyText(), QString("Saving"));
    ASSERT_TRUE(waitIdle(*bridge));
    const std::string config = data().toStdString() + "/launcher-config.json";
    // jsonMemberOf returns the member as JSON text, which is why the path is wrapped in quotes.
    EXPECT_EQ(jsonMemberOf(config, "agent_folder"), "\"" + folder.toStdString() + "\"");

    // The same folder again is saved again, but nothing changed.
    settingsChanged.clear();
    // The bridge still starts a save task, as busy shows, but emits no settingsChanged because the
    // value is the same.
    bridge->chooseAgentFolder(folder);
    EXPECT_EQ(settingsChanged.count(), 0);
    EXPECT_TRUE(bridge->busy());
    ASSERT_TRUE(waitIdle(*bridge));
    EXPECT_EQ(requestCount(), 0u) << "choosing a folder reads nothing";

    // The refresh without folder queued nothing: a pass can begin now.
    bridge->refreshAgent();
    EXPECT_TRUE(waitFor([&] { return bridge->agentConnected(); }));
}

TEST_F(BridgeAgent, AReadPassIsThreeQuietCallsAtATime) {
    auto bridge = readyBridge(side_.agentFolder());
    QSignalSpy agentChanged(bridge.get(), &StoreBridge::agentChanged);
    QSignalSpy busyChanged(bridge.get(), &StoreBridge::busyChanged);
    // The second refresh arrives while the first pass is still running and is dropped. A pass is
    // three reads, each emitting agentChanged, so three signals mark its end.
    bridge->refreshAgent();
    bridge->refreshAgent();
    ASSERT_TRUE(waitFor([&] { return agentChanged.count() >= 3; }));
    EXPECT_TRUE(bridge->agentConnected());
    EXPECT_EQ(bridge->agentStatus().value("server_state"), QVariant("RUNNING"));
    ASSERT_EQ(bridge->agentEvents().size(), 1);
    EXPECT_EQ(bridge->agentEvents()[0].toMap().value("sentence"), QVariant("The server started."));
    EXPECT_EQ(bridge->agentLogs(), (QStringList{"[10:00:00] Done", "ready"}));
    EXPECT_EQ(bridge->agentFailure(), QString());

    // Refreshes are dropped until the pass has ended, then one more runs.
    ASSERT_TRUE(waitFor([&] {
        if (agentChanged.count() >= 6) return true;
        bridge->refreshAgent();
        return false;
    }));
    const std::vector<AgentRequestLog> requests = side_.agent().requests();
    ASSERT_EQ(requests.size(), 6u);
    // Each pass asks in a fixed order: status, then events, then logs.
    for (std::size_t pass = 0; pass < 6; pass += 3) {
        EXPECT_EQ(requests[pass].path, "/api/v5/status");
        EXPECT_EQ(requests[pass + 1].path, "/api/v5/events?limit=30");
        EXPECT_EQ(requests[pass + 2].path, "/api/v5/logs?source=server&lines=80");
    }
    // Read passes are quiet: they never mark the bridge busy.
    EXPECT_EQ(busyChanged.count(), 0);
    EXPECT_FALSE(bridge->busy());

    // Failed reads empty what they stand for.
    side_.agent().script("[{\"status\":409}]");
    ASSERT_TRUE(waitFor([&] {
        if (agentChanged.count() >= 9) return true;
        bridge->refreshAgent();
        return false;
    }));
    EXPECT_EQ(bridge->agentFailure(), QString("Pelmont Agent is busy. Try again in a moment."));
    EXPECT_FALSE(bridge->agentConnected());
    EXPECT_TRUE(bridge->agentStatus().isEmpty());
    EXPECT_TRUE(bridge->agentEvents().isEmpty());
    EXPECT_TRUE(bridge->agentLogs().isEmpty());
}

TEST_F(BridgeAgent, AFolderWithoutConfigurationReadsNoApi) {
    // Without a configuration file, no request is made, yet the pass still delivers its three
    // answers.
    auto bridge = readyBridge(side_.emptyFolder());
    QSignalSpy agentChanged(bridge.get(), &StoreBridge::agentChanged);
    bridge->refreshAgent();
    ASSERT_TRUE(waitFor([&] { return agentChanged.count() >= 3; }));
    EXPECT_EQ(bridge->agentFailure(), QString("Pelmont Agent is not set up in this folder."));
    EXPECT_FALSE(bridge->agentConnected());
    EXPECT_TRUE(bridge->agentEvents().isEmpty());
    EXPECT_TRUE(bridge->agentLogs().isEmpty());
    EXPECT_EQ(requestCount(), 0u);
}

TEST_F(BridgeAgent, ALinkedConfigurationIsNotReadAndThePageSaysWhy) {
    // A working configuration, reached through a link at the file's name.
    const QString real = side_.agentFolder();
    const QString folder = side_.emptyFolder();
    // A symbolic link at the configuration's name, pointing at a valid file, must still be refused
    // before any request is sent.
    ASSERT_EQ(::symlink((real + "/tarven-agent.json").toLocal8Bit().constData(),
                        (folder + "/tarven-agent.json").toLocal8Bit().constData()),
              0);
    auto bridge = readyBridge(folder);
    QSignalSpy agentChanged(bridge.get(), &StoreBridge::agentChanged);
    bridge->refreshAgent();
    ASSERT_TRUE(waitFor([&] { return agentChanged.count() >= 3; }));
    EXPECT_EQ(bridge->agentFailure(), QString("The file tarven-agent.json in this folder is a link or belongs to "
                                              "another user, so Pelmont did not read it."));
    EXPECT_FALSE(bridge->agentConnected());
    EXPECT_EQ(requestCount(), 0u);
}

TEST_F(BridgeAgent, AnswersShapeTheAgentValues) {
    // No start and no folder are needed, because the answers go straight into the slot and no
    // worker call runs.
    auto bridge = makeBridge();
    QSignalSpy agentChanged(bridge.get(), &StoreBridge::agentChanged);
    struct Case {
        int call;
        const char* failure;
        const char* value;
        const char* property;
        const char* expected;  // JSON
    };
    // Call 1 fills agentStatus, which must be an object or becomes {}. Call 2 fills agentEvents
    // from a list or from an object's events member, and items that are not objects become {}.
    // Call 3 fills agentLogs from a list or from a lines member. Any word other than NONE empties
    // the property, whatever the value.
    const Case cases[] = {
        {1, "NONE", "{\"server_state\":\"STOPPED\",\"players\":0}", "agentStatus",
         "{\"server_state\":\"STOPPED\",\"players\":0}"},
        {1, "NONE", "[1,2]", "agentStatus", "{}"},
        {1, "NONE", "42", "agentStatus", "{}"},
        {1, "NOT_RUNNING", "{\"server_state\":\"RUNNING\"}", "agentStatus", "{}"},
        {2, "NONE", "[{\"sentence\":\"a\"},3,\"b\"]", "agentEvents", "[{\"sentence\":\"a\"},{},{}]"},
        {2, "NONE", "{\"events\":[{\"sentence\":\"c\"}],\"next\":\"9\"}", "agentEvents", "[{\"sentence\":\"c\"}]"},
        {2, "NONE", "{}", "agentEvents", "[]"},
        {2, "LOCKED", "[{\"sentence\":\"a\"}]", "agentEvents", "[]"},
        {3, "NONE", "{\"lines\":[\"x\",\"y\"]}", "agentLogs", "[\"x\",\"y\"]"},
        {3, "NONE", "[\"z\"]", "agentLogs", "[\"z\"]"},
        {3, "UNEXPECTED", "[\"z\"]", "agentLogs", "[]"},
    };
    for (const Case& c : cases) {
        agentChanged.clear();
        answer(*bridge, c.call, c.failure, c.value);
        EXPECT_EQ(agentChanged.count(), 1) << c.value;
        EXPECT_EQ(asJson(bridge->property(c.property)), asJson(jsonValue(c.expected))) << c.call << " " << c.value;
        // Only the status answer decides agentConnected: the bridge is connected exactly when the
        // word is NONE.
        if (c.call == 1) {
            EXPECT_EQ(bridge->agentConnected(), std::string(c.failure) == "NONE") << c.value;
        }
        // Each read answer replaces agentFailure with the sentence for its own word, so the last
        // case leaves the UNEXPECTED sentence in place.
        EXPECT_EQ(bridge->agentFailure(), qt::agentFailureText(c.failure)) << c.value;
    }
    // An action's answer touches only its own sentence.
    answer(*bridge, 10, "BUSY", "{}");
    EXPECT_EQ(bridge->agentActionFailure(), QString("Pelmont Agent is busy. Try again in a moment."));
    EXPECT_EQ(bridge->agentFailure(), QString("Pelmont Agent answered in a way Pelmont does not understand."));
    EXPECT_EQ(bridge->agentLogs(), QStringList());
    // A NONE answer with an empty value clears the action sentence again.
    answer(*bridge, 11, "NONE", "");
    EXPECT_EQ(bridge->agentActionFailure(), QString());
}

TEST_F(BridgeAgent, OnlyTheFourActionsAreSentAndOnlyWhenIdle) {
    // The bridge without a folder reads the shared configuration before the
    // other one saves its folder there.
    auto withoutFolder = readyBridge({});
    auto bridge = readyBridge(side_.agentFolder());
    const StoreBridgeProbe probe(*bridge);
    struct Case {
        StoreBridge* bridge;
        const char* action;
        bool busy;
    };
    // Action names match only exactly and in lowercase. A busy bridge, or one without a folder,
    // also ignores even start, with no signal at all.
    const Case ignored[] = {
        {bridge.get(), "Start", false},         {bridge.get(), "reboot", false},
        {bridge.get(), "restore", false},       {bridge.get(), " stop", false},
        {bridge.get(), "", false},              {bridge.get(), "start", true},
        {withoutFolder.get(), "start", false},
    };
    for (const Case& c : ignored) {
        // The probe marks an install task as running so the bridge counts as busy; taskFinished
        // ends it before the next case.
        if (c.busy) probe.beginTask("Installing merrin");
        QSignalSpy agentChanged(c.bridge, &StoreBridge::agentChanged);
        QSignalSpy busyChanged(c.bridge, &StoreBridge::busyChanged);
        c.bridge->runAgentAction(c.action);
        EXPECT_EQ(agentChanged.count(), 0) << c.action;
        EXPECT_EQ(busyChanged.count(), 0) << c.action;
        if (c.busy) probe.taskFinished("install");
    }
    ASSERT_TRUE(waitIdle(*bridge));

    // A NOT_RUNNING status answer sets the read sentence, which the later action failure must
    // leave alone.
    answer(*bridge, 1, "NOT_RUNNING", "");
    for (const char* action : {"start", "stop", "restart", "backup"}) {
        bridge->runAgentAction(action);
        // Unlike reads, actions run as tasks with busy text.
        EXPECT_EQ(bridge->busyText(), QString("Sending to Pelmont Agent")) << action;
        ASSERT_TRUE(waitIdle(*bridge));
        EXPECT_EQ(bridge->agentActionFailure(), QString()) << action;
    }
    // The agent's 423 answer maps to the LOCKED word.
    side_.agent().script("[{\"status\":423}]");
    bridge->runAgentAction("backup");
    ASSERT_TRUE(waitIdle(*bridge));
    EXPECT_EQ(bridge->agentActionFailure(), QString("Pelmont Agent is locked by another action."));
    EXPECT_EQ(bridge->agentFailure(), QString("Pelmont Agent is not running.")) << "a read's sentence stays";

    const std::vector<AgentRequestLog> requests = side_.agent().requests();
    ASSERT_EQ(requests.size(), 5u);
    // Four accepted actions plus the locked backup make five POSTs; none of the ignored names
    // reached the agent.
    const char* paths[] = {"start", "stop", "restart", "backup", "backup"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(requests[i].method, "POST");
        EXPECT_EQ(requests[i].path, std::string("/api/v5/actions/") + paths[i]);
    }
}

TEST_F(BridgeAgent, ARestoreIsRefusedByTheFirstRuleThatApplies) {
    // The bridge without a folder reads the shared configuration before the
    // other one saves its folder there.
    auto withoutFolder = readyBridge({});
    auto bridge = readyBridge(side_.agentFolder());
    const StoreBridgeProbe probe(*bridge);
    const StoreBridgeProbe probeWithoutFolder(*withoutFolder);
    struct Case {
        StoreBridge* bridge;
        const StoreBridgeProbe* probe;
        const char* id;
        bool confirmed;
        bool busy;
        const char* sentence;
    };
    // The rules are checked in order: confirmation, then a backup id, then an idle bridge, then a
    // folder. Each case meets the rules before the one it breaks, while later rules are broken
    // too, so the sentence shows which rule comes first.
    const Case cases[] = {
        {withoutFolder.get(), &probeWithoutFolder, "", false, true, "The action was not confirmed."},
        {withoutFolder.get(), &probeWithoutFolder, "", true, true, "No backup is chosen."},
        {withoutFolder.get(), &probeWithoutFolder, "b-1", true, true,
         "Another task is running. Try again when it finishes."},
        {withoutFolder.get(), &probeWithoutFolder, "b-1", true, false, "Choose the Pelmont Agent folder in Settings first."},
        {bridge.get(), &probe, "b-1", false, false, "The action was not confirmed."},
    };
    for (const Case& c : cases) {
        if (c.busy) c.probe->beginTask("Saving");
        QSignalSpy agentChanged(c.bridge, &StoreBridge::agentChanged);
        QSignalSpy busyChanged(c.bridge, &StoreBridge::busyChanged);
        c.bridge->restoreAgentBackup(c.id, c.confirmed);
        EXPECT_EQ(c.bridge->agentActionFailure(), QString(c.sentence)) << c.sentence;
        // A refusal always sets the action sentence and emits agentChanged once, but starts no
        // task.
        EXPECT_EQ(agentChanged.count(), 1) << c.sentence;
        EXPECT_EQ(busyChanged.count(), 0) << c.sentence;
        if (c.busy) c.probe->taskFinished("config");
    }
    ASSERT_TRUE(waitIdle(*bridge));
    EXPECT_EQ(requestCount(), 0u);

    bridge->restoreAgentBackup("b-7", true);
    // Accepting clears the earlier refusal at once, before the task runs.
    EXPECT_EQ(bridge->agentActionFailure(), QString()) << "cleared when accepted";
    EXPECT_EQ(bridge->busyText(), QString("Restoring the backup"));
    ASSERT_TRUE(waitIdle(*bridge));
    EXPECT_EQ(bridge->agentActionFailure(), QString());
    const std::vector<AgentRequestLog> requests = side_.agent().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/api/v5/actions/restore");
    // The body carries the id and an explicit confirm flag; comparing parsed values ignores key
    // order and spacing.
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(requests[0].body)).toVariant(),
              jsonValue("{\"id\":\"b-7\",\"confirm\":true}"));
}

TEST_F(BridgeAgent, ACancelDuringAnActionIsShownAsStopped) {
    auto bridge = readyBridge(side_.agentFolder());
    // The delayed answer keeps the restart call open for 20 seconds, long enough to cancel it
    // while it runs.
    side_.agent().script("[{\"delay_ms\":20000}]");
    bridge->runAgentAction("restart");
    ASSERT_TRUE(waitFor([&] { return requestCount() == 1; }, 10000));
    // The worker's cancel flag is set directly, once the request is known to have reached the
    // agent.
    StoreBridgeProbe(*bridge).worker().cancelFlag.store(true);
    ASSERT_TRUE(waitIdle(*bridge, 10000)) << "the cancel was not noticed";
    EXPECT_EQ(bridge->agentActionFailure(), QString("Stopped."));
}

TEST_F(BridgeAgent, AReadLeavesTheCancelOfAnInstallInForce) {
    // slow.json serves a download slow enough to be cancelled while it is under way.
    auto bridge = readyBridge(side_.agentFolder(), "slow.json");
    ASSERT_TRUE(bridge->brandListLoaded());
    bridge->install("merrin");
    ASSERT_TRUE(waitFor([&] { return bridge->progress() > 0.0; }, 20000)) << "the download did not begin";
    bridge->cancel();
    // A refresh right after the cancel must not clear the shared flag, or the install would go on;
    // its task still ends as cancelled.
    bridge->refreshAgent();
    EXPECT_TRUE(StoreBridgeProbe(*bridge).worker().cancelFlag.load());
    ASSERT_TRUE(waitIdle(*bridge));
    EXPECT_EQ(bridge->statusLine(), QString("Merrin download cancelled. Your mods folder was not touched."));
}

}  // namespace
}  // namespace tarven::test
