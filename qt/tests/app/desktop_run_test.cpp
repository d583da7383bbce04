// The program on a desktop-like session (a private session bus with the
// keyring running, see run_with_keyring.sh): its product list comes from a
// local HTTPS server whose certificate only the probe's store trusts.
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

#include "program_runs.hpp"
#include "test_folders.hpp"
#include "qt/tests/support/test_server.hpp"

namespace tarven::qt {
namespace {

using test::ProgramHome;
using test::ProgramRun;
using test::writeFile;

// Gives an empty array when the file cannot be opened, so a missing sample is served as an empty
// body instead of failing here.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Desktop : public ::testing::Test {
protected:
    // The ASSERT in SetUp ends the test when the server did not start. Files added here are served
    // under `/files/`, as the checked request paths show.
    void SetUp() override {
        ASSERT_TRUE(server.started());
        server.add_file("manifest.json", readAll(TARVEN_SAMPLE_FOLDER "/product-list.json").toStdString());
        server.add_file("changelog_feed/brands.json",
                        readAll(TARVEN_SAMPLE_FOLDER "/release-notes/brands.json").toStdString());
        // The plumet notes are served under ja.json with "en" replaced by "ja", to match the
        // language written into the configuration below.
        server.add_file("changelog_feed/plumet/ja.json",
                        readAll(TARVEN_SAMPLE_FOLDER "/release-notes/plumet.json").replace("\"en\"", "\"ja\"").toStdString());
        // The configuration points the program's manifest at the local server, so the fetch goes
        // there.
        const QString address = QString::fromStdString(server.https("/files/manifest.json"));
        writeFile(home.path("data/launcher-config.json"),
                  QStringLiteral(R"({"manifest_url":"%1","language":"ja"})").arg(address).toUtf8());
        // The probe hands this certificate to the store as its CA bundle, so the local HTTPS
        // server is accepted only in the probe's own store.
        home.environment().insert("TARVEN_PROBE_CA", QString::fromStdString(server.certificate()));
        // The list and the release notes come from the local server here.
        home.environment().remove("TARVEN_NEXT_MANIFEST_FILE");
        home.environment().remove("TARVEN_CHANGELOG_FIXTURE");
    }

    // Looks for an exact path among every request the server recorded.
    bool requested(const std::string& path) const {
        const auto requests = server.requests();
        return std::any_of(requests.begin(), requests.end(), [&](const auto& r) { return r.path == path; });
    }

    tarven::test::TestServer server;
    ProgramHome home;
};

// With --smoke the probe saves its first frame to first.png, and the look JSON it writes on quit
// is read back into `look`.
TEST_F(Desktop, FetchesTheProductListAndSavesTheFirstFrame) {
    QJsonObject look;
    const ProgramRun run = home.probe({"--data-dir", home.path("data"), "--smoke", home.path("first.png")}, look);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(requested("/files/manifest.json"));
    // The release notes beside the list, in the language of the configuration.
    EXPECT_TRUE(requested("/files/changelog_feed/brands.json"));
    EXPECT_TRUE(requested("/files/changelog_feed/plumet/ja.json"));
    EXPECT_EQ(look["language"].toString(), "ja");
    // The status line is printed on failure, since it tells why the catalog stayed empty.
    EXPECT_GT(look["catalogCount"].toInt(), 0) << look["statusLine"].toString().toStdString();
    EXPECT_TRUE(QFileInfo(home.path("first.png")).size() > 0);
    EXPECT_FALSE(run.err.contains("TypeError")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("ReferenceError")) << run.err.toStdString();
}

// The manifest is held for 4000 ms and the probe quits after 700 ms, so the quit lands while the
// fetch is still running. `busy` confirms that, and the checks below require a normal exit with no
// QThread warning.
TEST_F(Desktop, QuittingDuringASlowFetchStopsTheWorkerCleanly) {
    server.set_delay("/files/manifest.json", 4000);
    home.environment().insert("TARVEN_PROBE_QUIT_MS", "700");
    QJsonObject look;
    const ProgramRun run = home.probe({"--data-dir", home.path("data")}, look);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.crashed);
    EXPECT_TRUE(look["busy"].toBool()) << "the fetch was still running at quit";
    EXPECT_FALSE(run.err.contains("QThread: Destroyed while thread is still running")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("TypeError")) << run.err.toStdString();
}

}  // namespace
}  // namespace tarven::qt
