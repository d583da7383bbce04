// The worker's agent calls against the stand-in agent: the failure word of
// each way a call can end, the configuration file read only when it is a
// small regular file of the user's or the folder owner's and never through a
// link, the token kept from another user's program on the agent's port, also
// when a sandbox hides who owns what, the quiet read job, a cancel, and a core
// that is not running.
// Every call ends in one agentFinished and then one taskFinished.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <QTest>

#include <gtest/gtest.h>

#include "agent_fixture.hpp"
#include "qt/tests/support/qt_printers.hpp"
#include "core/tests/support/user_namespace.hpp"
#include "qt/tests/support/worker_thread.hpp"

namespace tarven::test {
namespace {

using Event = WorkerRelay::Event;

// Drives StoreWorker directly on its own thread, with no bridge, and records the signals it emits
// through the relay.
class WorkerAgent : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(side_.agent().started()) << "the stand-in agent did not start"; }

    // A worker on its thread whose core has started.
    std::unique_ptr<WorkerThread> startWorker() {
        auto worker = std::make_unique<WorkerThread>();
        const QString cache = QString::fromStdString(cache_.path());
        // initialize runs on the worker's thread through post, pointed at this test's own cache
        // folder.
        worker->post([cache](qt::StoreWorker& w) { w.initialize(cache); });
        return worker;
    }

    // Makes one call and waits for its end; the events it gave.
    static QList<Event> callOnce(WorkerThread& worker, const QString& folder, int call, const QString& argA = {},
                                 qlonglong number = 0, bool flag = false, bool quiet = false) {
        // Clearing the relay first makes the returned list hold only this call's events.
        worker.relay().clear();
        // Of the nine arguments, only folder, call, the first text, number, flag and quiet change
        // in these tests; the rest are empty or zero.
        worker.post([=](qt::StoreWorker& w) { w.callAgent(folder, call, argA, QString(), number, flag, QString(), 0, quiet); });
        // Waits for one taskFinished, the last event of every call.
        EXPECT_TRUE(worker.relay().waitForTasks(1));
        return worker.relay().events();
    }

    AgentSide side_;
    TempDir cache_;
};

TEST_F(WorkerAgent, EachEndOfACallHasItsWord) {
    FakeAgent& agent = side_.agent();
    const std::string fifo = side_.scratch() / "fifo";
    std::filesystem::create_directories(fifo);
    // A named pipe at the configuration's name: opening a FIFO for reading blocks until a writer
    // appears, so the worker must reject it unread and report NO_API.
    ASSERT_EQ(::mkfifo((fifo + "/tarven-agent.json").c_str(), 0600), 0);
    // Exactly the largest file that is read, and one byte more.
    std::string largest = agent.config();
    // Pads the valid configuration with spaces to exactly 65536 bytes; the over-size case adds one
    // byte more, which shows the limit is inclusive.
    largest.append(65536 - largest.size(), ' ');
    struct Case {
        const char* what;
        QString folder;
        const char* script;
        const char* failure;
        int status;
        int requests;
    };
    // Each row gives the expected word, HTTP status and number of requests that reached the agent.
    // Read failures and a closed port send nothing, while a wrong token still makes one request
    // and gets 401.
    const Case cases[] = {
        {"no folder chosen", QString(), "[]", "NO_API", 0, 0},
        {"no configuration file", side_.emptyFolder(), "[]", "NO_API", 0, 0},
        {"a FIFO in its place", QString::fromStdString(fifo), "[]", "NO_API", 0, 0},
        {"a file over 64 KiB", side_.agentFolder(largest + " "), "[]", "NO_API", 0, 0},
        {"a file of 64 KiB", side_.agentFolder(largest), "[]", "NONE", 200, 1},
        {"nothing listening", side_.agentFolder("{\"listenPort\":" + std::to_string(closedPort()) + ",\"token\":\"t\"}"),
         "[]", "NOT_RUNNING", 0, 0},
        {"a wrong token", side_.agentFolder(agent.config("not-the-token")), "[]", "UNAUTHORISED", 401, 1},
        {"409", side_.agentFolder(), "[{\"status\":409}]", "BUSY", 409, 1},
        {"423", side_.agentFolder(), "[{\"status\":423}]", "LOCKED", 423, 1},
        {"a 500", side_.agentFolder(), "[{\"status\":500}]", "UNEXPECTED", 500, 1},
    };
    auto worker = startWorker();
    std::size_t before = 0;
    for (const Case& c : cases) {
        agent.script(c.script);
        const QList<Event> events = callOnce(*worker, c.folder, 1);
        ASSERT_EQ(events.size(), 2) << c.what;
        EXPECT_EQ(events[0].name, QString("agentFinished")) << c.what;
        EXPECT_EQ(events[0].args.value(0).toInt(), 1) << c.what;
        EXPECT_EQ(events[0].args.value(1).toString(), QString(c.failure)) << c.what;
        // The status is the HTTP code of the answer, and 0 when no answer came.
        EXPECT_EQ(events[0].args.value(2).toInt(), c.status) << c.what;
        // The value text is present exactly when the word is NONE.
        EXPECT_EQ(events[0].args.value(3).toString().isEmpty(), std::string(c.failure) != "NONE") << c.what;
        // No event may carry the token, not even inside a value.
        EXPECT_FALSE(events[0].args.value(3).toString().contains(QString::fromUtf8(agentToken.data()))) << c.what;
        EXPECT_EQ(events[1].name, QString("taskFinished")) << c.what;
        EXPECT_EQ(events[1].args.value(0).toString(), QString("agent")) << c.what;
        const std::size_t now = agent.requests().size();
        // Only this case's requests are counted, as the difference from the previous total.
        EXPECT_EQ(now - before, static_cast<std::size_t>(c.requests)) << c.what;
        before = now;
    }
}

TEST_F(WorkerAgent, TheTokenGoesOnlyToAProgramOfATrustedUser) {
    // Another user's program listens on the port that the configuration names.
    ASSERT_EQ(::geteuid(), 0u) << "the other user's program needs root to start";
    constexpr uid_t nobody = 65534;
    // A second agent with the same token runs as nobody, on the port its own configuration names.
    const FakeAgent stranger(std::string(agentToken), nobody);
    ASSERT_TRUE(stranger.started());
    auto worker = startWorker();

    const QList<Event> refused = callOnce(*worker, side_.agentFolder(stranger.config()), 1);
    ASSERT_EQ(refused.size(), 2);
    // The port belongs to another user's program, so the call ends in PORT_TAKEN with no status or
    // value, and the empty raw log shows that not one byte arrived.
    EXPECT_EQ(refused[0].args, (QVariantList{1, "PORT_TAKEN", 0, QString()}));
    EXPECT_TRUE(stranger.raw_log().empty()) << "the token reached the other user's program";

    // The owner of the agent's folder may run the agent.
    const QString theirs = side_.agentFolder(stranger.config());
    // Once the folder also belongs to nobody, the listener's owner is the folder's owner and is
    // trusted: the call succeeds and carries a valid bearer token.
    ASSERT_EQ(::chown(theirs.toLocal8Bit().constData(), nobody, nobody), 0);
    const QList<Event> answered = callOnce(*worker, theirs, 1);
    ASSERT_EQ(answered.size(), 2);
    EXPECT_EQ(answered[0].args.value(1).toString(), QString("NONE"));
    ASSERT_EQ(stranger.requests().size(), 1u);
    EXPECT_TRUE(stranger.requests()[0].bearer_ok);
}

TEST_F(WorkerAgent, TheConfigurationIsReadOnlyFromTheUserOrTheFolderOwner) {
    // The folder's owner runs a listener the user trusts; what they may not
    // do is make the user's call carry a secret of the user's to it.
    ASSERT_EQ(::geteuid(), 0u) << "the other user's program needs root to start";
    constexpr uid_t nobody = 65534;
    const FakeAgent theirs(std::string(agentToken), nobody);
    ASSERT_TRUE(theirs.started());
    // A private file of the user's that holds a token and names their port.
    const std::string secret = side_.scratch().write("private/secret.json", theirs.config());
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    const auto owned = [](const QString& folder, uid_t owner) {
        EXPECT_EQ(::chown(folder.toLocal8Bit().constData(), owner, owner), 0);
    };
    const auto inFolder = [](const QString& folder) { return folder.toStdString() + "/tarven-agent.json"; };
    struct Case {
        const char* what;
        std::function<QString()> prepare;
        const char* failure;
        std::size_t requests;
    };
    // A link of either kind, or a file owned by neither the user nor the folder's owner, is
    // refused unread. A regular file owned by the user or by the folder's owner is read and
    // reaches their listener once.
    const Case cases[] = {
        {"their folder, a link to the user's file",
         [&] {
             const QString folder = side_.emptyFolder();
             EXPECT_EQ(::symlink(secret.c_str(), inFolder(folder).c_str()), 0);
             // lchown changes the link itself, not its target, so the link also belongs to the
             // folder's owner.
             EXPECT_EQ(::lchown(inFolder(folder).c_str(), nobody, nobody), 0);
             owned(folder, nobody);
             return folder;
         },
         "CONFIG_NOT_TRUSTED", 0},
        {"their folder, a hard link to the user's file",
         [&] {
             const QString folder = side_.emptyFolder();
             // A hard link looks like a regular file owned by the user, yet in another user's
             // folder it must still be refused.
             EXPECT_EQ(::link(secret.c_str(), inFolder(folder).c_str()), 0);
             owned(folder, nobody);
             return folder;
         },
         "CONFIG_NOT_TRUSTED", 0},
        {"the user's folder, a relative link",
         [&] {
             const QString folder = side_.emptyFolder();
             // A relative target, resolved from the folder, is still a link, even in the user's
             // own folder.
             EXPECT_EQ(::symlink("../private/secret.json", inFolder(folder).c_str()), 0);
             return folder;
         },
         "CONFIG_NOT_TRUSTED", 0},
        {"the user's folder, a file of another user",
         [&] {
             const QString folder = side_.agentFolder(theirs.config());
             EXPECT_EQ(::chown(inFolder(folder).c_str(), nobody, nobody), 0);
             return folder;
         },
         "CONFIG_NOT_TRUSTED", 0},
        {"their folder, their file",
         [&] {
             const QString folder = side_.agentFolder(theirs.config());
             EXPECT_EQ(::chown(inFolder(folder).c_str(), nobody, nobody), 0);
             owned(folder, nobody);
             return folder;
         },
         "NONE", 1},
        {"their folder, the user's file",
         [&] {
             const QString folder = side_.agentFolder(theirs.config());
             owned(folder, nobody);
             return folder;
         },
         "NONE", 1},
    };
    auto worker = startWorker();
    std::size_t before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // prepare runs inside the loop, after the worker has started, so each case builds its
        // folder just before its call.
        const QList<Event> events = callOnce(*worker, c.prepare(), 1);
        ASSERT_EQ(events.size(), 2);
        EXPECT_EQ(events[0].args.value(1).toString(), QString(c.failure));
        const std::size_t now = theirs.requests().size();
        EXPECT_EQ(now - before, c.requests);
        before = now;
    }
}

TEST_F(WorkerAgent, InASandboxAnOwnerItHidesIsNotTrusted) {
    // Flatpak and bubblewrap map only the user's own ids: the folder of one
    // account and the listener of another then show the same overflow uid.
    if (!inside_own_user_namespace()) {
        ASSERT_EQ(::geteuid(), 0u) << "the other users' files and programs need root to make";
        const FakeAgent stranger(std::string(agentToken), 65534);
        ASSERT_TRUE(stranger.started());
        const QString folder = side_.agentFolder(stranger.config());
        // The folder is owned by a uid the namespace does not map, so there it shows the overflow
        // uid, the same id the listener's owner nobody shows; 0755 still lets the user inside
        // enter it.
        ASSERT_EQ(::chown(folder.toLocal8Bit().constData(), 4242, 4242), 0);
        ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 0755), 0);
        const auto run = run_again_in_own_user_namespace({{"TARVEN_TEST_AGENT_FOLDER", folder.toStdString()}});
        // A system without user namespaces skips the test instead of failing it.
        if (!run.unavailable.empty()) GTEST_SKIP() << run.unavailable;
        EXPECT_EQ(run.exit_code, 0) << "the test failed in its namespace (see above)";
        EXPECT_TRUE(stranger.raw_log().empty()) << "the token reached the other user's program";
        return;
    }
    const QString folder = QString::fromLocal8Bit(std::getenv("TARVEN_TEST_AGENT_FOLDER"));
    struct stat info {};
    ASSERT_EQ(::stat(folder.toLocal8Bit().constData(), &info), 0);
    // Confirms the owner is hidden before relying on it: two equal shown ids must not count as the
    // same owner, so PORT_TAKEN is expected.
    ASSERT_EQ(info.st_uid, 65534u) << "the folder's owner is not hidden here";
    auto worker = startWorker();
    const QList<Event> events = callOnce(*worker, folder, 1);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].args, (QVariantList{1, "PORT_TAKEN", 0, QString()}));
}

TEST_F(WorkerAgent, TheReadJobAsksStatusEventsAndLogsQuietly) {
    auto worker = startWorker();
    const QString folder = side_.agentFolder();
    // readAgent is one job of three quiet calls, each ending in agentFinished and then
    // taskFinished, with one agentReadsFinished after them all.
    worker->post([folder](qt::StoreWorker& w) { w.readAgent(folder); });
    const QStringList expectedNames{"agentFinished", "taskFinished", "agentFinished", "taskFinished",
                                    "agentFinished", "taskFinished", "agentReadsFinished"};
    ASSERT_TRUE(QTest::qWaitFor([&] { return worker->relay().names().size() >= expectedNames.size(); }, 120000));
    EXPECT_EQ(worker->relay().names(), expectedNames);
    const QList<Event> answers = worker->relay().named("agentFinished");
    ASSERT_EQ(answers.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(answers[i].args.value(0).toInt(), i + 1);
        EXPECT_EQ(answers[i].args.value(1).toString(), QString("NONE"));
    }
    // The status value is passed on as the agent's JSON text.
    EXPECT_TRUE(answers[0].args.value(3).toString().contains("\"server_state\":\"RUNNING\""))
        << answers[0].args.value(3).toString().toStdString();
    for (const Event& finished : worker->relay().named("taskFinished"))
        EXPECT_EQ(finished.args.value(0).toString(), QString("agent-read"));
    const std::vector<AgentRequestLog> requests = side_.agent().requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "/api/v5/status");
    EXPECT_EQ(requests[1].path, "/api/v5/events?limit=30");
    EXPECT_EQ(requests[2].path, "/api/v5/logs?source=server&lines=80");
    for (const AgentRequestLog& request : requests) EXPECT_TRUE(request.bearer_ok) << request.path;
}

TEST_F(WorkerAgent, TheCancelFlagStopsASlowCall) {
    auto worker = startWorker();
    side_.agent().script("[{\"delay_ms\":20000}]");
    const QString folder = side_.agentFolder();
    worker->post([folder](qt::StoreWorker& w) {
        // Call 10 with the text stop is an action call, not a quiet one.
        w.callAgent(folder, 10, "stop", QString(), 0, false, QString(), 0, false);
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !side_.agent().requests().empty(); }, 120000));
    // The flag is set only once the request has reached the agent, so the cancel stops a call that
    // is still running.
    worker->worker().cancelFlag.store(true);
    ASSERT_TRUE(worker->relay().waitForTasks(1, 10000)) << "the cancel was not noticed";
    const QList<Event> events = worker->relay().events();
    ASSERT_EQ(events.size(), 2);
    // A cancelled call reports no status and no value.
    EXPECT_EQ(events[0].args, (QVariantList{10, "CANCELLED", 0, QString()}));
    EXPECT_EQ(events[1].args, QVariantList{"agent"});
}

TEST_F(WorkerAgent, WithoutACoreEveryCallIsNotRunning) {
    // Without initialize there is no core, so each call ends before sending any request.
    WorkerThread worker;  // never initialised
    for (const bool quiet : {false, true}) {
        const QList<Event> events = callOnce(worker, side_.agentFolder(), 3, "server", 80, false, quiet);
        ASSERT_EQ(events.size(), 2);
        EXPECT_EQ(events[0].args, (QVariantList{3, "NOT_RUNNING", 0, QString()}));
        // Even on this early end, the quiet flag alone chooses the task name.
        EXPECT_EQ(events[1].args, QVariantList{quiet ? "agent-read" : "agent"});
    }
    EXPECT_TRUE(side_.agent().requests().empty());
}

}  // namespace
}  // namespace tarven::test
