// The real program run in this test process, offscreen, as a person would
// meet it: a temporary home holding a Minecraft folder with an empty mods/
// folder, a data folder of its own, a product list whose packages the local
// HTTPS test server serves with real hashes, and the sample release notes.
//
// A test derives from ProgramJourney, calls runProgram() once (a Qt application
// lives once per process; gtest_discover_tests runs every test in its own)
// and hands it its steps. The steps run on the program's event loop once it
// turns, drive the window with the helpers of journey_steps.hpp, and the program
// ends when they return.
//
// Served files (make_journey_fixtures.py, after the store bridge tests'
// make_bridge_fixtures.py):
//   journey-list.json     merrin 1.3, the third-party vobble 1.0 and fennick 2.0
//                         (fennick served corrupted), plus a Fabric API jar
//   journey-updates.json  version 2.0 of fennick, merrin and vobble (merrin
//                         corrupted), plus the same Fabric API jar
//   list.json, updates.json, slow.json, refused.json: the same without it
//   old/<brand>-1.0.jar   fennick, merrin and vobble 1.0, to put in mods/
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "qt/app/program.hpp"
#include "qt/tests/support/qt_printers.hpp"  // texts, not bytes, in failures
#include "qt/tests/support/test_server.hpp"

namespace tarven::qt::journey {

using JourneySteps = std::function<void(const StartedProgram&)>;

class ProgramJourney : public ::testing::Test {
protected:
    // Starts the server, builds the fixtures, makes the home and points HOME
    // and the XDG folders into it.
    void SetUp() override;

    // Runs the program with --data-dir, --manifest-file <the served list's
    // file> (none when `productList` is empty: the configured address is
    // used), --window 1000x660 and then `arguments`; `steps` run once the
    // event loop turns and the program ends when they return; `firstLook`,
    // when given, sees the window just before the loop first turns, while the
    // store is still starting. The program's exit status.
    int runProgram(const QString& productList, const JourneySteps& steps, const QStringList& arguments = {},
                   const JourneySteps& firstLook = {});
    // Writes the data folder's launcher-config.json with these members, e.g.
    // {"manifest_url": address("journey-list.json")} to have the list fetched
    // over HTTPS, or {"pack_path": ...}. Call before runProgram().
    void writeConfig(const QJsonObject& members) const;

    ::tarven::test::TestServer& server() const { return *server_; }
    // The path of a file the server serves below /files/.
    QString served(const QString& name) const;
    // The HTTPS address of that file.
    QString address(const QString& name) const;
    // How many requests so far had exactly this path (e.g. "/files/vobble-1.0.jar").
    int requestsFor(const std::string& path) const;

    QString home() const { return home_.path(); }
    QString minecraft() const { return home_.filePath(QStringLiteral(".minecraft")); }
    QString mods() const { return home_.filePath(QStringLiteral(".minecraft/mods")); }
    QString dataFolder() const { return data_.filePath(QStringLiteral("pelmont")); }

private:
    std::unique_ptr<::tarven::test::TestServer> server_;
    QTemporaryDir home_;
    QTemporaryDir data_;
};

}  // namespace tarven::qt::journey
