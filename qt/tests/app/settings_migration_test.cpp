/*
 * Tests the settings-folder migration and the copy helpers it rests on. Each table case gets a
 * fresh home with a legacy folder under .local/share and an "outside" folder beside it, and lets
 * `prepare` shape them. The test then digests the legacy and outside trees, runs
 * migrateSettingsFolder, and compares the outcome, the message and the chosen folder. After every
 * case the staging folder .tarven.migrating must be gone and both digested trees must be
 * unchanged. Cases marked copiedInPlace also need ~/.tarven to digest like the legacy tree and to
 * have mode 0700; separate tests cover renameWithoutReplacing and how verifyCopy judges a copy
 * made by copyTree.
 */
#include "qt/app/settings_migration.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "test_folders.hpp"

namespace tarven::qt {
namespace {

using Outcome = SettingsMigration::Outcome;
using test::treeDigests;
using test::writeFile;

// outside holds keep.txt, so a link into it that was followed and written through would change its
// digest.
struct Folders {
    QString home;
    QString legacy;
    QString outside;  // beside home, for links that point away
    QString path(const QString& relative) const { return home + u'/' + relative; }
    QString inLegacy(const QString& relative) const { return legacy + u'/' + relative; }
};

struct MigrationCase {
    const char* name;
    std::function<void(const Folders&)> prepare;
    Outcome outcome;
    // The message with {home}, {legacy} and {outside} filled in; "" for none.
    QString message;
    // Whether ~/.tarven ends up holding the same tree as the legacy folder.
    bool copiedInPlace = false;
};

void someSettings(const Folders& at) {
    writeFile(at.inLegacy("launcher-config.json"), R"({"language":"ja"})");
    // Nesting, a dot file and an empty folder are all part of the digest, so a copy that drops any
    // of them would not match.
    writeFile(at.inLegacy("album-cache/a/b.bin"), QByteArray(70000, 'x'));
    writeFile(at.inLegacy(".hidden"), "h");
    QDir().mkpath(at.inLegacy("empty"));
}

void link(const QString& target, const QString& at) { ASSERT_EQ(::symlink(target.toUtf8(), at.toUtf8()), 0); }

const QString kCopyFailed = QStringLiteral(
    "The settings could not be copied to {home}/.tarven (%1). This run keeps using {legacy}, which was not changed.");

const MigrationCase kCases[] = {
    {"existing folder wins, legacy not even read",
     [](const Folders& at) {
         QDir().mkpath(at.path(".tarven"));
         someSettings(at);
         // The trap would make any copy fail, so AlreadyMigrated with no message shows that the
         // legacy tree was not walked.
         link(at.outside, at.inLegacy("trap"));
     },
     Outcome::AlreadyMigrated, {}},
    {"a link to a folder counts as the folder",
     [](const Folders& at) {
         someSettings(at);
         // .tarven is a link to a folder; the unchanged outside digest shows that nothing was
         // written through it.
         link(at.outside, at.path(".tarven"));
     },
     Outcome::AlreadyMigrated, {}},
    {"no legacy folder", [](const Folders&) {}, Outcome::NothingToMigrate, {}},
    {"a legacy file is no folder", [](const Folders& at) { writeFile(at.legacy, "x"); }, Outcome::NothingToMigrate, {}},
    {"whole tree copied", someSettings, Outcome::Migrated,
     "Settings were copied from {legacy} to {home}/.tarven. The original folder was left as it was.", true},
    {"empty legacy folder", [](const Folders& at) { QDir().mkpath(at.legacy); }, Outcome::Migrated,
     "Settings were copied from {legacy} to {home}/.tarven. The original folder was left as it was.", true},
    {"leftover staging removed first",
     [](const Folders& at) {
         someSettings(at);
         writeFile(at.path(".tarven.migrating/stale.txt"), "old");
     },
     Outcome::Migrated, "Settings were copied from {legacy} to {home}/.tarven. The original folder was left as it was.",
     true},
    {"a leftover staging link is removed, not followed",
     [](const Folders& at) {
         someSettings(at);
         // A stale staging link must be unlinked, not emptied: keep.txt in outside has to survive.
         link(at.outside, at.path(".tarven.migrating"));
     },
     Outcome::Migrated, "Settings were copied from {legacy} to {home}/.tarven. The original folder was left as it was.",
     true},
    {"a link deep in the tree",
     [](const Folders& at) {
         someSettings(at);
         // The copy refuses links instead of following them; this one dangles and sits three
         // levels deep, and the message names its full path.
         link(QStringLiteral("/nonexistent"), at.inLegacy("album-cache/a/z-link"));
     },
     Outcome::MigrationFailed, kCopyFailed.arg("a link is not copied: {legacy}/album-cache/a/z-link")},
    {"a named pipe",
     [](const Folders& at) {
         someSettings(at);
         ASSERT_EQ(::mkfifo(at.inLegacy("pipe").toUtf8(), 0600), 0);
     },
     Outcome::MigrationFailed, kCopyFailed.arg("an unusual entry is not copied: {legacy}/pipe")},
    {"the rename fails onto a file named .tarven",
     [](const Folders& at) {
         someSettings(at);
         // A file named .tarven is not a folder, so it does not count as already migrated; the
         // copy is made, and only putting it in place fails.
         writeFile(at.path(".tarven"), "not a folder");
     },
     Outcome::MigrationFailed,
     "The copied settings could not be put in place at {home}/.tarven. This run keeps using {legacy}, which was "
     "not changed."},
};

class MigrationTable : public ::testing::TestWithParam<MigrationCase> {};

TEST_P(MigrationTable, SettlesTheDataFolder) {
    const MigrationCase& testCase = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const Folders at{root.filePath("home"), root.filePath("home/.local/share/Tarven/Tarven NEXT"),
                     root.filePath("outside")};
    QDir().mkpath(at.home);
    writeFile(at.outside + "/keep.txt", "outside");
    testCase.prepare(at);
    // Taken after prepare, so the links, pipes and files it added are part of the "before".
    const QStringList before = treeDigests({at.legacy, at.outside});

    const SettingsMigration result = migrateSettingsFolder(at.home, at.legacy);

    QString expected = testCase.message;
    expected.replace("{home}", at.home).replace("{legacy}", at.legacy);
    EXPECT_EQ(result.outcome, testCase.outcome);
    EXPECT_EQ(result.message, expected);
    const bool failed = testCase.outcome == Outcome::MigrationFailed;
    // Only a failure keeps the legacy folder in use; NothingToMigrate still names ~/.tarven, which
    // must then not exist.
    EXPECT_EQ(result.folder, failed ? at.legacy : at.path(".tarven"));
    EXPECT_FALSE(QFileInfo::exists(at.path(".tarven.migrating")));
    // The legacy tree and the folder beside home hash as before; a tree
    // copied into place hashes as the legacy one.
    const QStringList after = treeDigests({at.legacy, at.outside, at.path(".tarven")});
    // One digest line per root is expected, even for a missing ~/.tarven, so the indexes line up.
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[0], before.value(0));
    EXPECT_EQ(after[1], before.value(1));
    if (testCase.outcome == Outcome::NothingToMigrate) {
        EXPECT_FALSE(QFileInfo::exists(at.path(".tarven")));
    }
    if (testCase.copiedInPlace) {
        EXPECT_TRUE(QFileInfo(at.path(".tarven")).isDir());
        EXPECT_EQ(after[2], before.value(0));
        struct stat info {};
        ASSERT_EQ(::stat(at.path(".tarven").toUtf8(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
}

// Test names may hold only letters, digits and '_', so every other character becomes '_': "no
// legacy folder" runs as no_legacy_folder.
INSTANTIATE_TEST_SUITE_P(Outcomes, MigrationTable, ::testing::ValuesIn(kCases),
                         [](const auto& param) {
                             std::string name;
                             for (const char* c = param.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(RenameWithoutReplacing, RefusesAnEmptyFolderInTheWay) {
    QTemporaryDir root;
    writeFile(root.filePath("staging/settings.json"), "{}");
    QDir().mkpath(root.filePath("target"));
    // An empty folder at the target still blocks the rename, and both sides stay as they were.
    EXPECT_FALSE(renameWithoutReplacing(root.filePath("staging"), root.filePath("target")));
    EXPECT_TRUE(QFileInfo::exists(root.filePath("staging/settings.json")));
    EXPECT_TRUE(QDir(root.filePath("target")).isEmpty());
    EXPECT_TRUE(renameWithoutReplacing(root.filePath("staging"), root.filePath("fresh")));
    EXPECT_TRUE(QFileInfo::exists(root.filePath("fresh/settings.json")));
}

// The size of sub/data.bin, three changes made to the copy, and whether verifyCopy must accept the
// result.
struct VerifyCase {
    const char* name;
    qint64 size;
    bool changeLastByte;
    bool dropFromCopy;
    bool extraInCopy;
    bool verifies;
};

class VerifyTable : public ::testing::TestWithParam<VerifyCase> {};

TEST_P(VerifyTable, ComparesTheCopy) {
    const VerifyCase& testCase = GetParam();
    QTemporaryDir root;
    const QByteArray content(testCase.size, 'a');
    writeFile(root.filePath("source/sub/data.bin"), content);
    writeFile(root.filePath("source/small.txt"), "small");
    QString message;
    ASSERT_TRUE(copyTree(root.filePath("source"), root.filePath("copy"), message)) << message.toStdString();
    // The byte is changed but the size is kept, so only reading the contents can catch it.
    if (testCase.changeLastByte) {
        QByteArray changed = content;
        changed[changed.size() - 1] = 'b';
        QFile::remove(root.filePath("copy/sub/data.bin"));
        writeFile(root.filePath("copy/sub/data.bin"), changed);
    }
    if (testCase.dropFromCopy) QFile::remove(root.filePath("copy/small.txt"));
    if (testCase.extraInCopy) writeFile(root.filePath("copy/extra.txt"), "extra");
    EXPECT_EQ(verifyCopy(root.filePath("source"), root.filePath("copy")), testCase.verifies);
}

// A changed last byte fails at exactly 1048576 bytes and passes at one byte more, so larger files
// are compared by size alone; an extra entry in the copy passes while a missing one fails.
INSTANTIATE_TEST_SUITE_P(Cases, VerifyTable,
                         ::testing::Values(VerifyCase{"exact1MiBChecksEveryByte", 1048576, true, false, false, false},
                                           VerifyCase{"over1MiBBySizeOnly", 1048577, true, false, false, true},
                                           VerifyCase{"sameCopy", 1048576, false, false, false, true},
                                           VerifyCase{"missingEntryFails", 10, false, true, false, false},
                                           VerifyCase{"extraEntryPasses", 10, false, false, true, true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tarven::qt
