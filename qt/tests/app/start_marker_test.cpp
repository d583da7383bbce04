/*
 * Tests how a version becomes part of a file name, where the start marker goes, what it holds, and
 * which old markers are pruned. writeStartMarker creates any missing folders down to selfupdate
 * and fails when a file blocks that folder.
 */
#include "qt/app/start_marker.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "test_folders.hpp"

namespace tarven::qt {
namespace {

using test::writeFile;

// Characters a file name should not hold, such as '/', ' ', ':' and '*', become '_': "1.0 beta/2"
// gives "1.0_beta_2".
TEST(SanitiseVersion, KeepsWhatANameMayHold) {
    const struct {
        QString version;
        QString name;
    } cases[] = {
        {"6.2.0", "6.2.0"},
        {"1.0 beta/2", "1.0_beta_2"},
        {QString::fromUtf8("\xC3\xA9"), QString::fromUtf8("\xC3\xA9")},
        {QString::fromUtf8("v\xF0\x9D\x90\x80"), "v__"},  // beyond U+FFFF: both halves go
        {"a:b*c", "a_b_c"},
    };
    for (const auto& testCase : cases) EXPECT_EQ(sanitiseVersion(testCase.version), testCase.name);
    EXPECT_EQ(startMarkerPath("/data", "6.2.0"), "/data/selfupdate/started-6.2.0");
}

TEST(StartMarker, HoldsOneLineWithTheUtcStartTime) {
    QTemporaryDir root;
    // The data folder does not exist yet; writing the marker must create it.
    const QString data = root.filePath("not/yet/there");
    // The marker keeps whole seconds, so two seconds of slack sit on each side of the check.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-2);
    ASSERT_TRUE(writeStartMarker(data, "6.2.0"));
    QFile marker(data + "/selfupdate/started-6.2.0");
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    const QByteArray content = marker.readAll();
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ\\n$").match(content).hasMatch())
        << content.toStdString();
    // trimmed() drops the newline before the text is parsed as ISO 8601.
    const QDateTime written = QDateTime::fromString(QString::fromUtf8(content.trimmed()), Qt::ISODate);
    EXPECT_GE(written, before);
    EXPECT_LE(written, QDateTime::currentDateTimeUtc().addSecs(2));
}

TEST(StartMarker, FailsWhenItsFolderIsAFile) {
    QTemporaryDir root;
    writeFile(root.filePath("selfupdate"), "in the way");
    EXPECT_FALSE(writeStartMarker(root.path(), "6.2.0"));
}

TEST(StartMarker, OtherVersionsGoAndOtherFilesStay) {
    QTemporaryDir root;
    for (const char* name : {"started-6.1.0", "started-6.2.0", "started-notes.txt", "other.txt", ".started-x",
                             "STARTED-5.0", "Started-keep"})
        writeFile(root.filePath(QStringLiteral("selfupdate/") + name), "x");
    // started-6.1.0 and started-notes.txt go; only the current version's marker and the
    // non-markers remain.
    removeOldStartMarkers(root.path(), "6.2.0");
    QStringList left = QDir(root.filePath("selfupdate")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // Only names that begin with "started-" in lower case are markers.
    EXPECT_EQ(left, QStringList({".started-x", "STARTED-5.0", "Started-keep", "other.txt", "started-6.2.0"}));
}

}  // namespace
}  // namespace tarven::qt
