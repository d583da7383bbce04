// Old scratch files moved to the real freedesktop Trash, in the sandbox's
// private /tmp with a home of its own; Python checks the Trash.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "qt/tests/album/qstring_printer.hpp"
#include "qt/optimiser/optimize_bridge.hpp"
#include "hang_guard.hpp"
#include "signal_log.hpp"
#include "stand_ins.hpp"
#include "core/tests/support/sandbox.hpp"

namespace {

namespace fs = std::filesystem;
using tarven::qt::OptimizeBridge;
using tarven::test::SignalLog;
using tarven::test::StandIns;

void writeFile(const fs::path& path, std::int64_t ageDays) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "scratch " << path.filename().string();
    const std::int64_t when = std::time(nullptr) - ageDays * 86400;
    const timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

ino_t inodeOf(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

std::string inTrash(const fs::path& path) { return path.string() + ":" + std::to_string(inodeOf(path)); }

// Python's verdict on the Trash ("" when all is well).
std::string trashProblems(const fs::path& trash, const std::vector<std::string>& moved) {
    QStringList arguments = {QStringLiteral(TARVEN_TEST_SOURCE_DIR "/trash_check.py"), QString::fromStdString(trash)};
    for (const std::string& entry : moved) arguments << QString::fromStdString(entry);
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral(TARVEN_PYTHON), arguments);
    if (!python.waitForFinished(tarven::test::hangGuardMs)) return "python did not finish";
    const QString output = QString::fromUtf8(python.readAll());
    return python.exitCode() == 0 ? std::string() : (output + QStringLiteral(" (exit %1)").arg(python.exitCode())).toStdString();
}

// Reads the scratch report and waits for it.
void readScratch(OptimizeBridge& bridge, SignalLog& log) {
    const int before = log.count("scratchChanged");
    bridge.readScratch();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count("scratchChanged") > before; }, tarven::test::hangGuardMs));
}

// Cleans up and waits for the scratch report that follows.
void cleanUp(OptimizeBridge& bridge, SignalLog& log) {
    const int before = log.count("scratchChanged");
    bridge.cleanUp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count("scratchChanged") > before; }, tarven::test::hangGuardMs));
}

TEST(SandboxCleanUp, MovesOnlyWhatIsStillOldAndOurs) {
    TARVEN_RUN_IN_SANDBOX();
    const fs::path home = "/tmp/home";
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    fs::create_directories(home / "data");

    const fs::path old1 = home / "cache/app/old report.bin";
    const fs::path old2 = home / "cache/old-two.bin";
    const fs::path old3 = "/tmp/scratch/old-three.bin";
    const fs::path recent = home / "cache/recent.bin";
    const fs::path link = home / "cache/link-to-old";
    const fs::path swapped = "/tmp/shared/report.txt";
    const fs::path documents = home / "documents";
    const fs::path document = documents / "report.txt";
    for (const fs::path& path : {old1, old2, old3, swapped, document}) writeFile(path, 8);
    writeFile(recent, 1);
    fs::create_symlink(document, link);
    // The scan cannot read the documents, but a rename through them works.
    fs::permissions(documents, fs::perms::owner_write | fs::perms::owner_exec);
    const ino_t documentInode = inodeOf(document);

    StandIns standIns;
    OptimizeBridge bridge(standIns.missing(), standIns.soundPlayer());
    SignalLog log(bridge);
    readScratch(bridge, log);
    // The home lies in /tmp, but the walk of /tmp passes over it (and its
    // documents): 2 in the cache, 2 elsewhere in /tmp.
    ASSERT_EQ(bridge.oldFiles(), 4);

    // After the scan, the shared folder becomes a link to the documents.
    fs::remove_all("/tmp/shared");
    fs::create_directory_symlink(documents, "/tmp/shared");
    const std::vector<std::string> moved = {inTrash(old1), inTrash(old2), inTrash(old3)};

    log.names.clear();
    cleanUp(bridge, log);
    EXPECT_EQ(log.names, QStringList({"busyChanged", "busyChanged", "outcomeChanged", "busyChanged", "busyChanged",
                                      "scratchChanged"}));
    EXPECT_EQ(bridge.outcome(), QStringLiteral("moved"));
    EXPECT_EQ(bridge.movedCount(), 3);
    EXPECT_EQ(bridge.oldFiles(), 0);
    EXPECT_FALSE(bridge.busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !standIns.soundPlays().isEmpty(); }, tarven::test::hangGuardMs));
    EXPECT_EQ(standIns.soundPlays(), QStringList({"-i complete"}));

    EXPECT_EQ(trashProblems(home / "data/Trash", moved), "");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(recent)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(fs::read_symlink(link), document);
    EXPECT_EQ(inodeOf(document), documentInode);

    // Nothing old is left: a second clean-up does nothing at all.
    log.names.clear();
    bridge.cleanUp();
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.names.isEmpty());
    readScratch(bridge, log);
    EXPECT_EQ(bridge.oldFiles(), 0);
    EXPECT_EQ(trashProblems(home / "data/Trash", moved), "");
    fs::permissions(documents, fs::perms::owner_all);
}

TEST(SandboxCleanUp, AFreshAccountGetsItsDataFolder) {
    TARVEN_RUN_IN_SANDBOX();
    const fs::path home = "/tmp/fresh";
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CACHE_HOME");
    const fs::path old = home / ".cache/old.bin";
    writeFile(old, 30);
    ASSERT_FALSE(fs::exists(home / ".local"));

    StandIns standIns;
    OptimizeBridge bridge(standIns.missing(), standIns.soundPlayer());
    SignalLog log(bridge);
    readScratch(bridge, log);
    ASSERT_EQ(bridge.oldFiles(), 1);  // under the cache; the walk of /tmp passes over the home
    const std::vector<std::string> moved = {inTrash(old)};
    cleanUp(bridge, log);
    EXPECT_EQ(bridge.movedCount(), 1);
    EXPECT_EQ(fs::status(home / ".local/share").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(trashProblems(home / ".local/share/Trash", moved), "");
}

}  // namespace
