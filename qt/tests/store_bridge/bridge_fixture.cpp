/*
 * Provides the store bridge fixture: one test server per suite, filled with files made by a Python
 * script, a temporary HOME for each test with an empty mods folder, and helpers to build bridges,
 * write the config and wait on the event loop. SetUpTestSuite must leave a started server, or
 * SetUp fails every test. Each bridge from makeBridge trusts that server's certificate.
 * jsonMemberOf gives tests a second reading of JSON files through Python, and brandRow builds rows
 * shaped like the worker's.
 */
#include "bridge_fixture.hpp"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include <QFile>
#include <QJsonDocument>
#include <QTest>

namespace tarven::test {

void StoreBridgeTest::SetUpTestSuite() {
    server_ = std::make_unique<TestServer>();
    // A server that did not start stays in server_, and SetUp's assertion then fails each test.
    if (!server_->started()) return;
    const std::string command = "/usr/bin/python3 '" TARVEN_TEST_SOURCE_DIR "/make_bridge_fixtures.py' '" TARVEN_SOURCE_DIR
                                "/core/tests/ops/data/small_manifest.json' '" +
                                server_->folder() + "/files' '" + server_->https("") + "'";
    // If the fixture script fails, the server is dropped, so every test fails in SetUp and none
    // runs against missing files.
    if (std::system(command.c_str()) != 0) server_.reset();
}

void StoreBridgeTest::TearDownTestSuite() { server_.reset(); }

void StoreBridgeTest::SetUp() {
    ASSERT_TRUE(server_ && server_->started()) << "the test server or its fixtures did not start";
    // Builds home_/.minecraft/mods, then points HOME at the temporary folder, overwriting any
    // existing value, so the bridge finds this game folder.
    std::filesystem::create_directories(mods());
    ::setenv("HOME", home_.path().c_str(), 1);
}

// An empty name passes a null QString; any other name passes the served file's address.
std::unique_ptr<qt::StoreBridge> StoreBridgeTest::makeBridge(const std::string& manifestFile) {
    auto bridge = std::make_unique<qt::StoreBridge>(
        data(), manifestFile.empty() ? QString() : QString::fromStdString(served(manifestFile)), nullptr);
    bridge->setCaBundlePathForTesting(QByteArray::fromStdString(server_->certificate()));
    return bridge;
}

// Opening with WriteOnly truncates the file. fromVariant turns nested maps and lists into JSON
// objects and arrays.
void StoreBridgeTest::writeConfig(const QVariantMap& members) const {
    std::filesystem::create_directories(data().toStdString());
    QFile file(data() + "/launcher-config.json");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument::fromVariant(members).toJson());
}

// qWaitFor keeps processing events between checks, so queued signals from the worker thread are
// delivered while it waits.
bool StoreBridgeTest::waitFor(const std::function<bool()>& done, int timeoutMs) {
    return QTest::qWaitFor(done, timeoutMs);
}

bool StoreBridgeTest::waitIdle(const qt::StoreBridge& bridge, int timeoutMs) {
    return waitFor([&bridge] { return !bridge.busy(); }, timeoutMs);
}

// brands() returns a base QObject pointer, and the cast reaches the BrandModel interface.
qt::BrandModel& StoreBridgeTest::brandsOf(const qt::StoreBridge& bridge) {
    return *qobject_cast<qt::BrandModel*>(bridge.brands());
}

std::string jsonMemberOf(const std::string& file, const std::string& key) {
    // Python prints the member with json.dumps. Its error output is discarded, so a failure shows
    // only as a nonzero exit status.
    const std::string command = "/usr/bin/python3 -c 'import json, sys; print(json.dumps(json.load(open(sys.argv[1]))[sys.argv[2]]))' '" +
                                file + "' '" + key + "' 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return "<unreadable>";
    std::string out;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) out += chunk;
    // A nonzero exit, such as a missing file or key, gives the same marker as a failed popen.
    if (::pclose(pipe) != 0) return "<unreadable>";
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// Every row built here offers a first install.
QVariantMap brandRow(const QString& block, const QString& state, const QString& installedJar, bool thirdParty) {
    return {{"block", block}, {"state", state}, {"installedJar", installedJar}, {"thirdParty", thirdParty},
            {"firstInstallOffer", true}};
}

}  // namespace tarven::test
