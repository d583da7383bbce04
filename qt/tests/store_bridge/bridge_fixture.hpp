// The store bridge's tests: one Python HTTPS server per test program with
// the fixtures of make_bridge_fixtures.py, a temporary HOME holding a real
// Minecraft folder, a data folder that does not exist yet, and helpers that
// run the GUI thread's event loop until the bridge is idle.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QString>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "qt/models/brand_model.hpp"
#include "qt/tests/support/qt_printers.hpp"
#include "qt/store/store_bridge.hpp"
#include "core/tests/support/temp_dir.hpp"
#include "qt/tests/support/test_server.hpp"

namespace tarven::test {

class StoreBridgeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // A bridge over data() that trusts the test server; `manifestFile` is a
    // name below the served files, or empty for the configured address.
    std::unique_ptr<qt::StoreBridge> makeBridge(const std::string& manifestFile = {});
    // Writes data()/launcher-config.json with these members.
    void writeConfig(const QVariantMap& members) const;
    // Runs the event loop until the bridge is not busy; false after `timeoutMs`.
    static bool waitIdle(const qt::StoreBridge& bridge, int timeoutMs = 30000);
    // Runs the event loop until `done` holds; false after `timeoutMs`.
    static bool waitFor(const std::function<bool()>& done, int timeoutMs = 30000);
    static qt::BrandModel& brandsOf(const qt::StoreBridge& bridge);

    static TestServer& server() { return *server_; }
    static QString https(const std::string& path) { return QString::fromStdString(server_->https(path)); }
    static std::string served(const std::string& name) { return server_->file(name); }
    // How many requests so far had exactly this path.
    static int requestsFor(const std::string& path) { return server_->requestsFor(path); }

    QString home() const { return QString::fromStdString(home_.path()); }
    QString minecraft() const { return home() + "/.minecraft"; }
    std::string mods() const { return home_.path() + "/.minecraft/mods"; }
    QString data() const { return QString::fromStdString(data_.path() + "/pelmont"); }
    const TempDir& scratch() const { return data_; }

    static inline std::unique_ptr<TestServer> server_;

private:
    TempDir home_;
    TempDir data_;
};

// What Python's json module reads as `key` of the object in `file`, printed
// by json.dumps ("null" for a null; "<unreadable>" when Python fails).
std::string jsonMemberOf(const std::string& file, const std::string& key);

// A brand row as the worker sends it.
QVariantMap brandRow(const QString& block, const QString& state, const QString& installedJar,
                     bool thirdParty = false);

}  // namespace tarven::test
