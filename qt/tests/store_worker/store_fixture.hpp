// The store worker's tests: one Python HTTPS server per test program with the
// fixtures of make_store_fixtures.py, a temporary HOME holding a real
// Minecraft folder, a cache folder, and the worker on its own thread.
#pragma once

#include <memory>
#include <string>

#include <QString>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "qt/tests/support/qt_printers.hpp"
#include "core/tests/support/temp_dir.hpp"
#include "qt/tests/support/test_server.hpp"
#include "qt/tests/support/worker_thread.hpp"

namespace tarven::test {

class StoreWorkerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // A worker on its thread, already asked to initialize with cache().
    // `trustServer` hands it the test server's certificate.
    std::unique_ptr<WorkerThread> startWorker(bool trustServer = true);

    static TestServer& server() { return *server_; }
    static QString https(const std::string& path) { return QString::fromStdString(server_->https(path)); }
    static std::string served(const std::string& name) { return server_->file(name); }

    QString home() const { return QString::fromStdString(home_.path()); }
    QString minecraft() const { return home() + "/.minecraft"; }
    std::string mods() const { return home_.path() + "/.minecraft/mods"; }
    QString cache() const { return QString::fromStdString(cache_.path()); }
    const TempDir& scratch() const { return scratch_; }

    static inline std::unique_ptr<TestServer> server_;

private:
    TempDir home_;
    TempDir cache_;
    TempDir scratch_;
};

// The row of `block` among brandsReady's rows; empty when none.
QVariantMap rowOf(const QVariantList& rows, const QString& block);

// What `sha256sum` prints for a file.
std::string sha256Of(const std::string& path);

}  // namespace tarven::test
