/*
 * These tests run recover_interrupted_commits on a real folder built for each case and compare the
 * folder afterwards. A journal before its commit point is undone: moved-aside jars go back and
 * placed jars are removed. A committed journal is finished: what it moved aside is removed. Stray
 * work files go, look-alikes and folders are passed over, and records naming anything but the
 * installer's own files directly in the mods folder are left alone with a warning. Each run's
 * return value says whether it found a journal or work file to handle, so a second run must return
 * false.
 */
#include "install/recovery.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/folder_snapshot.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

// Journal lines of one interrupted update: merrin-1.3.jar replaces
// merrin-1.2.jar under a new name, lib.jar replaces lib.jar in place. "{m}"
// stands for the mods folder.
const std::string header = "tarven-journal 1\n";
// The same records journal_test formats, with the mods folder written as {m} until with_mods fills
// it in.
const std::string merrin_records =
    "part\t{m}/.tarven-merrin-0.jar.part\n"
    "part\t{m}/.tarven-merrin-1.jar.part\n"
    "aside\t{m}/merrin-1.2.jar\t{m}/.tarven-merrin-2.jar.old\n"
    "aside\t{m}/lib.jar\t{m}/.tarven-merrin-3.jar.old\n"
    "place\t{m}/merrin-1.3.jar\t1\t{m}/.tarven-merrin-0.jar.part\n"
    "place\t{m}/lib.jar\t0\t{m}/.tarven-merrin-1.jar.part\n";
const std::string uncommitted = header + merrin_records;
// The same journal past its commit point.
const std::string committed = uncommitted + "commit\n";

using Files = std::vector<std::pair<std::string, std::string>>;

struct Case {
    std::string name;
    Files before;  // in the mods folder; "{m}" in contents is replaced
    Files after;
    // What the first run must return.
    bool result;
};

// Each search resumes just past the inserted mods path, so a mods path that itself contains "{m}"
// is never rescanned.
std::string with_mods(std::string text, const std::string& mods) {
    for (std::size_t at = text.find("{m}"); at != std::string::npos;
         at = text.find("{m}", at + mods.size())) {
        text.replace(at, 3, mods);
    }
    return text;
}

// Builds the form snapshot_of produces: "folder" for a folder, "file:" plus contents for a file,
// so no file whose contents are exactly "folder" can be described.
test::FolderSnapshot expected_snapshot(const Files& files) {
    test::FolderSnapshot snapshot;
    for (const auto& [name, content] : files) {
        if (content == "folder") {
            snapshot[name] = "folder";
        } else {
            snapshot[name] = "file:" + content;
        }
    }
    return snapshot;
}

// The folder as it was before the merrin update.
const Files before_state = {
    {"merrin-1.2.jar", "merrin 1.2"}, {"lib.jar", "lib 1"}, {"other.jar", "player's own"}};
// The folder once the merrin update is complete.
const Files after_state = {
    {"merrin-1.3.jar", "merrin 1.3"}, {"lib.jar", "lib 2"}, {"other.jar", "player's own"}};

std::vector<Case> cases() {
    // Before the commit point, every mix of moved and unmoved files ends in before_state. With
    // every flag read as 0 and no asides, undo removes neither placed jar. Journal a is handled
    // before b, so x.jar ends with b's copy. Work-file suffixes match in any case. Folders at
    // named paths are passed over, and a folder at the journal's temporary name does not keep the
    // journal.
    return {
        {"before the commit point, stale jars aside, nothing placed",
         {{".tarven-merrin.journal", uncommitted},
          {".tarven-merrin-0.jar.part", "merrin 1.3"},
          {".tarven-merrin-1.jar.part", "lib 2"},
          {".tarven-merrin-2.jar.old", "merrin 1.2"},
          {".tarven-merrin-3.jar.old", "lib 1"},
          {"other.jar", "player's own"}},
         before_state,
         true},
        {"before the commit point, one part already on its new name",
         {{".tarven-merrin.journal", uncommitted},
          {"merrin-1.3.jar", "merrin 1.3"},
          {".tarven-merrin-1.jar.part", "lib 2"},
          {".tarven-merrin-2.jar.old", "merrin 1.2"},
          {".tarven-merrin-3.jar.old", "lib 1"},
          {"other.jar", "player's own"}},
         before_state,
         true},
        {"before the commit point, every part placed",
         {{".tarven-merrin.journal", uncommitted},
          {"merrin-1.3.jar", "merrin 1.3"},
          {"lib.jar", "lib 2"},
          {".tarven-merrin-2.jar.old", "merrin 1.2"},
          {".tarven-merrin-3.jar.old", "lib 1"},
          {"other.jar", "player's own"}},
         before_state,
         true},
        {"before the commit point, nothing moved yet",
         {{".tarven-merrin.journal", uncommitted},
          {".tarven-merrin-0.jar.part", "merrin 1.3"},
          {".tarven-merrin-1.jar.part", "lib 2"},
          {"merrin-1.2.jar", "merrin 1.2"},
          {"lib.jar", "lib 1"},
          {"other.jar", "player's own"}},
         before_state,
         true},
        {"past the commit point, one aside already deleted",
         {{".tarven-merrin.journal", committed},
          {"merrin-1.3.jar", "merrin 1.3"},
          {"lib.jar", "lib 2"},
          {".tarven-merrin-3.jar.old", "lib 1"},
          {"other.jar", "player's own"}},
         after_state,
         true},
        {"any first line is skipped",
         {{".tarven-merrin.journal", "tarven-journal 7 \xFF garbage\n" + merrin_records},
          {"merrin-1.3.jar", "merrin 1.3"},
          {"lib.jar", "lib 2"},
          {".tarven-merrin-2.jar.old", "merrin 1.2"},
          {".tarven-merrin-3.jar.old", "lib 1"},
          {"other.jar", "player's own"}},
         before_state,
         true},
        {"a flag other than 1 counts as 0",
         {{".tarven-merrin.journal", header + "place\t{m}/lib.jar\tyes\t{m}/.tarven-merrin-1.jar.part\n" +
                                         "place\t{m}/merrin-1.3.jar\t\t{m}/.tarven-merrin-0.jar.part\n"},
          {"merrin-1.3.jar", "merrin 1.3"},
          {"lib.jar", "lib 2"}},
         {{"merrin-1.3.jar", "merrin 1.3"}, {"lib.jar", "lib 2"}},
         true},
        {"an empty journal", {{".tarven-x.journal", ""}, {"a.jar", "a"}}, {{"a.jar", "a"}}, true},
        {"two journals are handled in the byte order of their names",
         {{".tarven-b.journal", header + "aside\t{m}/x.jar\t{m}/.tarven-b-0.jar.old\n"},
          {".tarven-a.journal", header + "aside\t{m}/x.jar\t{m}/.tarven-a-0.jar.old\n"},
          {".tarven-a-0.jar.old", "from a"},
          {".tarven-b-0.jar.old", "from b"}},
         {{"x.jar", "from b"}},
         true},
        {"stray work files go, look-alikes stay",
         {{".tarven-x.JAR.PART", "p"},
          {".tarven-merrin.journal.tarven-tmp", "t"},
          {".tarven-y.jar.Old", "o"},
          {"tarven-x.jar.part", "kept"},
          {".tarven-x.jar", "kept"},
          {"x.jar.tarven-tmp", "kept"},
          {".tarven-retired/a.jar", "kept"}},
         {{"tarven-x.jar.part", "kept"},
          {".tarven-x.jar", "kept"},
          {"x.jar.tarven-tmp", "kept"},
          {".tarven-retired", "folder"},
          {".tarven-retired/a.jar", "kept"}},
         true},
        {"a folder named like a journal is passed over",
         {{".tarven-x.journal/note", "kept"}, {".tarven-x.jar.part/note", "kept"}, {"a.jar", "a"}},
         {{".tarven-x.journal", "folder"},
          {".tarven-x.journal/note", "kept"},
          {".tarven-x.jar.part", "folder"},
          {".tarven-x.jar.part/note", "kept"},
          {"a.jar", "a"}},
         false},
        {"folders at the paths a journal names are passed over",
         {{".tarven-merrin.journal", uncommitted},
          {".tarven-merrin-0.jar.part/note", "kept"},
          {"lib.jar/note", "kept"},
          {".tarven-merrin-2.jar.old", "merrin 1.2"},
          {".tarven-merrin-3.jar.old/note", "kept"},
          {".tarven-b.journal", header + "aside\t{m}/x.jar\t{m}/.tarven-b-0.jar.old\ncommit\n"},
          {".tarven-b-0.jar.old/note", "kept"}},
         {{".tarven-merrin-0.jar.part", "folder"},
          {".tarven-merrin-0.jar.part/note", "kept"},
          {"lib.jar", "folder"},
          {"lib.jar/note", "kept"},
          {"merrin-1.2.jar", "merrin 1.2"},
          {".tarven-merrin-3.jar.old", "folder"},
          {".tarven-merrin-3.jar.old/note", "kept"},
          {".tarven-b-0.jar.old", "folder"},
          {".tarven-b-0.jar.old/note", "kept"}},
         true},
        {"a folder at the journal's temporary name does not keep the journal",
         {{".tarven-b.journal", header + "aside\t{m}/x.jar\t{m}/.tarven-b-0.jar.old\ncommit\n"},
          {".tarven-b-0.jar.old", "x old"},
          {".tarven-b.journal.tarven-tmp/note", "kept"}},
         {{".tarven-b.journal.tarven-tmp", "folder"}, {".tarven-b.journal.tarven-tmp/note", "kept"}},
         true},
        {"nothing to do",
         {{"a.jar", "a"}, {".tarven-retired/b.jar", "b"}},
         {{"a.jar", "a"}, {".tarven-retired", "folder"}, {".tarven-retired/b.jar", "b"}},
         false},
    };
}

// Each case gets a fresh host. The before files are written with {m} filled in, then the return
// value, the end state and an idle second run are checked.
TEST(RecoverInterruptedCommits, FinishesOrUndoesEachJournal) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        test::TestHost host;
        const std::string mods = host.path("mods");
        for (const auto& [name, content] : c.before) host.dir.write("mods/" + name, with_mods(content, mods));
        EXPECT_EQ(recover_interrupted_commits(Fs(host.context()), mods), c.result);
        const test::FolderSnapshot end = test::snapshot_of(mods);
        EXPECT_EQ(end, expected_snapshot(c.after)) << test::describe(end);
        EXPECT_FALSE(recover_interrupted_commits(Fs(host.context()), mods)) << "a second run";
    }
}

// lib.jar is the player's folder, so lib 1 cannot go back. Recovery must keep the journal and
// every file it names, and return true on every run until the folder is gone.
TEST(RecoverInterruptedCommits, AFolderWhereAStaleJarGoesBackKeepsTheJournalUntilItIsGone) {
    test::TestHost host;
    const std::string mods = host.path("mods");
    const Files files = {{".tarven-merrin.journal", uncommitted},
                         {"merrin-1.3.jar", "merrin 1.3"},
                         {".tarven-merrin-1.jar.part", "lib 2"},
                         {".tarven-merrin-2.jar.old", "merrin 1.2"},
                         {".tarven-merrin-3.jar.old", "lib 1"},
                         {"lib.jar/note", "a folder of the player's"}};
    for (const auto& [name, content] : files) host.dir.write("mods/" + name, with_mods(content, mods));
    const Fs fs(host.context());

    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(recover_interrupted_commits(fs, mods));
        // The moved-aside lib jar and lib's part both survive, because the kept journal still
        // names them.
        EXPECT_EQ(host.dir.read("mods/.tarven-merrin-3.jar.old"), "lib 1");
        EXPECT_EQ(host.dir.read("mods/.tarven-merrin-1.jar.part"), "lib 2");
        EXPECT_EQ(host.dir.read("mods/lib.jar/note"), "a folder of the player's");
        // merrin 1.2 goes back even while lib is blocked.
        EXPECT_EQ(host.dir.read("mods/merrin-1.2.jar"), "merrin 1.2");
        EXPECT_TRUE(host.dir.exists("mods/.tarven-merrin.journal"));
    }
    ASSERT_FALSE(host.log.lines.empty());
    // The last log line gives the reason the journal stays.
    EXPECT_EQ(host.log.lines.back().text,
              mods + "/.tarven-merrin.journal was kept, with the files it names, until the folder at a stale "
                     "jar's name is gone.");

    // With the player's folder removed, the next run can finish the undo.
    ASSERT_EQ(unlink(host.path("mods/lib.jar/note").c_str()), 0);
    ASSERT_EQ(rmdir(host.path("mods/lib.jar").c_str()), 0);
    EXPECT_TRUE(recover_interrupted_commits(fs, mods));
    // lib 1 is back and merrin-1.3.jar is gone, along with the journal and its work files.
    EXPECT_EQ(test::snapshot_of(mods), expected_snapshot({{"merrin-1.2.jar", "merrin 1.2"}, {"lib.jar", "lib 1"}}));
}

TEST(RecoverInterruptedCommits, LogsEachFolderItPassesOver) {
    test::TestHost host;
    const std::string mods = host.path("mods");
    // A folder sits at a journal's name.
    host.dir.write("mods/.tarven-x.journal/note", "");
    EXPECT_FALSE(recover_interrupted_commits(Fs(host.context()), mods));
    ASSERT_EQ(host.log.lines.size(), 1u);
    // One warning at level 3 per folder passed over.
    EXPECT_EQ(host.log.lines.front().level, 3);
    EXPECT_EQ(host.log.lines.front().text, mods + "/.tarven-x.journal is not a file, so it is no install journal; "
                                                  "recovery of " + mods + " passed over it.");
}

// A missing path and a plain file both return false and make no file change.
TEST(RecoverInterruptedCommits, IgnoresWhatIsNotAFolder) {
    test::TestHost host;
    host.dir.write("file/.tarven-x.jar.part", "");
    host.dir.write("mods-file", "x");
    ASSERT_EQ(symlink(host.path("file").c_str(), host.path("linked-mods").c_str()), 0);
    const Fs fs(host.context());
    EXPECT_FALSE(recover_interrupted_commits(fs, host.path("missing")));
    EXPECT_FALSE(recover_interrupted_commits(fs, host.path("mods-file")));
    // No call that changes the disk was made for either.
    EXPECT_TRUE(host.fs.mutating_calls().empty());
    // A link to a folder is followed, as the Minecraft folder may be linked.
    EXPECT_TRUE(recover_interrupted_commits(fs, host.path("linked-mods")));
    // Recovery reached the part file through the link.
    EXPECT_FALSE(host.dir.exists("file/.tarven-x.jar.part"));
}

// The planted journal names an outside part, an outside aside, one aside through the symlink sub
// whose "sub/.." leads out, a player's file, and one own file spelt with "./". The undo journal
// names a path climbing out and the player's options.txt.
TEST(RecoverInterruptedCommits, ActsOnlyOnTheInstallersOwnFilesInsideTheModsFolder) {
    test::TestHost host;
    const std::string mods = host.path("mods");
    const std::string outside = host.path("outside");
    host.dir.write("outside/victim.jar", "victim");
    host.dir.write("outside/.tarven-o-0.jar.old", "outside aside");
    host.dir.write("outside/.tarven-o-1.jar.part", "outside part");
    host.dir.write("outside/deep/keep", "");
    host.dir.write("mods/player.jar.old", "player backup");
    host.dir.write("mods/options.txt", "player options");
    host.dir.write("mods/.tarven-m-0.jar.old", "own aside");
    ASSERT_EQ(symlink((outside + "/deep").c_str(), (mods + "/sub").c_str()), 0);
    host.dir.write("mods/.tarven-planted.journal",
                   header + "part\t" + outside + "/.tarven-o-1.jar.part\n" + "aside\t" + outside +
                       "/victim.jar\t" + outside + "/.tarven-o-0.jar.old\n" + "aside\t" + mods +
                       "/sub/../victim.jar\t" + mods + "/sub/../.tarven-o-0.jar.old\n" + "aside\t" + mods +
                       "/player.jar\t" + mods + "/player.jar.old\n" + "aside\t" + mods + "/./x.jar\t" + mods +
                       "/./.tarven-m-0.jar.old\n" + "commit\n");
    host.dir.write("mods/.tarven-undo.journal", header + "place\t" + mods + "/../outside/victim.jar\t1\t" +
                                                    mods + "/.tarven-u-0.jar.part\n" + "place\t" + mods +
                                                    "/options.txt\t1\t" + mods + "/.tarven-u-1.jar.part\n" +
                                                    "aside\t" + mods + "/options.txt\t" + mods +
                                                    "/.tarven-u-2.jar.old\n");

    // True because both journals were found and handled.
    EXPECT_TRUE(recover_interrupted_commits(Fs(host.context()), mods));

    EXPECT_EQ(host.dir.read("outside/victim.jar"), "victim");
    EXPECT_EQ(host.dir.read("outside/.tarven-o-0.jar.old"), "outside aside");
    EXPECT_EQ(host.dir.read("outside/.tarven-o-1.jar.part"), "outside part");
    EXPECT_EQ(host.dir.read("mods/player.jar.old"), "player backup");
    EXPECT_EQ(host.dir.read("mods/options.txt"), "player options");
    // The one record that names an own file of the mods folder, however spelt, was acted on.
    EXPECT_FALSE(host.dir.exists("mods/.tarven-m-0.jar.old"));
    EXPECT_FALSE(host.dir.exists("mods/.tarven-planted.journal"));
    EXPECT_FALSE(host.dir.exists("mods/.tarven-undo.journal"));
    int warnings = 0;
    for (const test::LogLine& line : host.log.lines) {
        if (line.level == 3 && line.text.find("was left alone") != std::string::npos) ++warnings;
    }
    // Four records of the planted journal and all three of the undo journal, which is every record
    // but the "./" one.
    EXPECT_EQ(warnings, 7);
    const std::string first =
        mods + "/.tarven-planted.journal: the part record naming " + outside +
        "/.tarven-o-1.jar.part was left alone, because that is not one of the installer's "
        "own files directly inside " +
        mods + ".";
    ASSERT_FALSE(host.log.lines.empty());
    // The planted journal sorts before the undo journal, so its first record is warned about
    // first.
    EXPECT_EQ(host.log.lines.front().text, first);
}

// "mods/.tarven-x\..\..\victim.jar.old" joined passes through the player's
// folder .tarven-x and leaves the mods folder: what lies there is neither a
// stray work file nor a journal of this folder, and stays.
TEST(RecoverInterruptedCommits, NamesWithBackslashesNeverLeadOutOfTheModsFolder) {
    for (const char* name : {"victim.jar.old", "victim.jar.part", "victim.tarven-tmp", "victim.journal"}) {
        SCOPED_TRACE(name);
        test::TestHost host;
        host.dir.write(name, "outside the mods folder");
        host.dir.write("mods/.tarven-x/note", "a folder of the player's");
        // On this host a backslash is no path separator, so this is a single file directly in the
        // mods folder.
        host.dir.write("mods/.tarven-x\\..\\..\\" + std::string(name), "odd");
        const test::FolderSnapshot before = test::snapshot_of(host.dir.path());
        EXPECT_FALSE(recover_interrupted_commits(Fs(host.context()), host.path("mods")));
        EXPECT_EQ(test::snapshot_of(host.dir.path()), before);
    }
}

// .tarven-a.journal sorts before .tarven-merrin.journal, so the read that throws on the oversize
// file comes before the committed merrin journal is acted on.
TEST(RecoverInterruptedCommits, AJournalAboveTheCapStopsRecoveryAndChangesNothing) {
    test::TestHost host;
    const std::string mods = host.path("mods");
    host.dir.write("mods/.tarven-merrin-2.jar.old", "merrin 1.2");
    host.dir.write("mods/.tarven-merrin.journal", committed);
    const std::string journal = host.path("mods/.tarven-a.journal");
    host.dir.write("mods/.tarven-a.journal", "");
    // The size is one byte above the limit named in the error message.
    ASSERT_EQ(truncate(journal.c_str(), 268435457), 0);
    try {
        recover_interrupted_commits(Fs(host.context()), mods);
        ADD_FAILURE() << "the journal was read";
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), 5);
        EXPECT_EQ(std::string(error.what()), "The file is larger than 268435456 bytes: " + journal);
    }
    // The throw left every file as it was.
    EXPECT_TRUE(host.fs.mutating_calls().empty());
}

}  // namespace
}  // namespace tarven::inst
