/*
 * Builds the shared test environment. The suite starts one HTTPS TestServer, and a Python script
 * writes its fixtures from the core's small manifest into the server's files folder. Each test
 * gets fresh HOME, cache and scratch folders, with HOME holding .minecraft/mods. startWorker then
 * posts initialize before anything else. Helpers find a brand row and hash a file.
 */
#include "store_fixture.hpp"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>

namespace tarven::test {

// If the server fails to start or the script exits non-zero, server_ stays null, and every test's
// SetUp then fails its assertion.
void StoreWorkerTest::SetUpTestSuite() {
    server_ = std::make_unique<TestServer>();
    if (!server_->started()) return;
    const std::string command = "/usr/bin/python3 '" TARVEN_TEST_SOURCE_DIR "/make_store_fixtures.py' '" TARVEN_SOURCE_DIR
                                "/core/tests/ops/data/small_manifest.json' '" +
                                server_->folder() + "/files' '" + server_->https("") + "'";
    if (std::system(command.c_str()) != 0) server_.reset();
}

void StoreWorkerTest::TearDownTestSuite() { server_.reset(); }

void StoreWorkerTest::SetUp() {
    ASSERT_TRUE(server_ && server_->started()) << "the test server or its fixtures did not start";
    std::filesystem::create_directories(mods());
    ::setenv("HOME", home_.path().c_str(), 1);
}

std::unique_ptr<WorkerThread> StoreWorkerTest::startWorker(bool trustServer) {
    auto worker = std::make_unique<WorkerThread>(
        trustServer ? QByteArray::fromStdString(server_->certificate()) : QByteArray());
    const QString folder = cache();
    // initialize is posted first, so every job a test posts afterwards runs after it.
    worker->post([folder](qt::StoreWorker& w) { w.initialize(folder); });
    return worker;
}

QVariantMap rowOf(const QVariantList& rows, const QString& block) {
    for (const QVariant& row : rows) {
        if (row.toMap().value("block").toString() == block) return row.toMap();
    }
    return {};
}

std::string sha256Of(const std::string& path) {
    FILE* pipe = ::popen(("sha256sum '" + path + "'").c_str(), "r");
    if (pipe == nullptr) return {};
    // 64 hex digits plus the terminator. %64s stops at whitespace, so only the hash is read, not
    // the file name sha256sum prints after it.
    char hex[65] = {};
    const int fields = std::fscanf(pipe, "%64s", hex);
    ::pclose(pipe);
    return fields == 1 ? hex : "";
}

}  // namespace tarven::test
