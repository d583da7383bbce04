// Safe extraction: hostile names refused before anything is written (the test
// host confines every changing call to the target and logs them), links and
// clashes on the disk refused while writing, real trees unpacked whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "archive_bytes.hpp"
#include "fs/io_error.hpp"
#include "support/hex_text.hpp"
#include "support/hostile_names.hpp"
#include "text/file_names.hpp"
#include "zip/extract.hpp"
#include "test_tools.hpp"
#include "zip_test_host.hpp"

namespace tarven::ziptest {
namespace {

using inst::IoError;
using inst::ZipSlipError;
using test::FsMember;
using test::hex_of;

// An archive from Python's zipfile holding one entry per name, entry i
// holding "entry <i>".
std::string archive_of(ZipTestHost& host, const std::vector<std::string>& names) {
    // Each name is passed through hex_of and then shell-quoted, one argument per name, in the
    // order the entries are to appear.
    std::string arguments;
    for (const std::string& name : names) {
        arguments += " " + shell_quote(hex_of(name));
    }
    return host.python_zip("names", "names.zip", arguments);
}

// Paths are relative to the folder, folders end in '/', and the list is sorted so comparisons do
// not depend on directory order. An empty folder gives an empty list, and a missing one makes the
// iterator throw.
std::vector<std::string> tree_of(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        found.push_back(std::filesystem::relative(item.path(), folder).string() + (item.is_directory() ? "/" : ""));
    }
    std::sort(found.begin(), found.end());
    return found;
}

struct NameCase {
    const char* label;
    std::vector<std::string> names;
    std::string sentence;
};

// Lets gtest print a failing parameter as its label instead of its raw bytes.
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.label;
}

class HostileNames : public testing::TestWithParam<NameCase> {};

TEST_P(HostileNames, AreRefusedBeforeAnythingIsWritten) {
    ZipTestHost host;
    const std::string zip = archive_of(host, GetParam().names);
    const std::string target = host.path("out");
    // Confining the host and then clearing the log means the log covers only the extraction. The
    // single change allowed is make_dirs on the target, so every name must be checked before any
    // entry is written, even when a good entry comes first.
    host.fs.confine_to(target);
    host.fs.reset_log();
    try {
        inst::extract_zip_safely(host.fs_layer(), zip, target);
        FAIL() << "extracted";
    } catch (const ZipSlipError& e) {
        EXPECT_EQ(e.kind(), 5);
        EXPECT_EQ(std::string(e.what()), GetParam().sentence);
    }
    const auto changes = host.fs.mutating_calls();
    ASSERT_EQ(changes.size(), 1U) << host.fs.describe_log();
    EXPECT_EQ(changes[0].member, FsMember::make_dirs);
    EXPECT_EQ(changes[0].path, target);
    // The target exists, since make_dirs ran, and must hold nothing.
    EXPECT_TRUE(tree_of(target).empty());
}

const std::string kEscapes = "Refusing to extract zip entry that escapes the target directory: ";
const std::string kAbsolute = "Refusing to extract zip entry with an absolute path: ";
const std::string kUnsafe = "Refusing to extract zip entry with an unsafe name: ";
// The message names the later of the two entries.
std::string duplicate(const std::string& name) {
    return "Refusing to extract: the zip entry '" + name +
           "' names the same file as an earlier entry (duplicate or differing only in letter case)";
}

// Each instance is named by its label, so labels must be unique and use only letters, digits and
// underscores. A drive prefix counts as absolute, while a colon further down is only unsafe.
// Duplicates are found after folding letter case, resolving "." and "..", treating backslash as a
// separator and ignoring a folder's trailing slash.
INSTANTIATE_TEST_SUITE_P(
    Names, HostileNames,
    testing::Values(
        NameCase{"parent", {"../evil"}, kEscapes + "'../evil'"},
        NameCase{"parent_after_a_good_entry", {"good.txt", "../evil"}, kEscapes + "'../evil'"},
        NameCase{"down_and_further_up", {"a/../../evil"}, kEscapes + "'a/../../evil'"},
        NameCase{"parent_with_backslash", {"..\\evil"}, kEscapes + "'..\\evil'"},
        NameCase{"root_slash", {"/etc/x"}, kAbsolute + "'/etc/x'"},
        NameCase{"root_backslash", {"\\x"}, kAbsolute + "'\\x'"},
        NameCase{"drive", {"C:x"}, kAbsolute + "'C:x'"},
        NameCase{"colon_below_the_target", {"a/b:c"}, kUnsafe + "'a/b:c'"},
        // what() of a standard exception ends at the NUL.
        NameCase{"nul_byte", {std::string("a\0b", 3)}, kUnsafe + "'a"},
        NameCase{"blank", {"   "}, "Zip entry has an empty name"},
        NameCase{"empty", {""}, "Zip entry has an empty name"},
        NameCase{"letter_case", {"a/b.txt", "A/B.TXT"}, duplicate("A/B.TXT")},
        NameCase{"dot_component", {"a/./b", "a/b"}, duplicate("a/b")},
        NameCase{"up_and_back", {"a/b", "a/x/../b"}, duplicate("a/x/../b")},
        NameCase{"folder_and_file", {"a/", "a"}, duplicate("a")},
        NameCase{"backslash_and_slash", {"a\\b", "a/b"}, duplicate("a/b")},
        NameCase{"exact_duplicate", {"same", "same"}, duplicate("same")}),
    [](const testing::TestParamInfo<NameCase>& param_info) { return std::string(param_info.param.label); });

// The shared table: a name that does not resolve inside the target is
// refused before anything is written; one that does is either refused the
// same way or written inside the target (the host fails any change outside).
TEST(Extract, TheSharedHostileNamesNeverLandOutsideTheTargetOrUnderTheirOwnSpelling) {
    // Each hostile name gets a fresh host and archive, so one case's files cannot affect the next.
    for (const test::HostileName& hostile : test::hostile_names()) {
        SCOPED_TRACE(hostile.label);
        ZipTestHost host;
        const std::string zip = archive_of(host, {hostile.name});
        const std::string target = host.path("out");
        host.fs.confine_to(target);
        host.fs.reset_log();
        bool refused = false;
        try {
            inst::extract_zip_safely(host.fs_layer(), zip, target);
        } catch (const IoError& e) {
            refused = true;
        }
        // A refusal must come before any write, even for a name that would resolve inside; a name
        // that resolves outside must be refused.
        if (refused || !hostile.resolves_inside) {
            EXPECT_TRUE(refused);
            const auto changes = host.fs.mutating_calls();
            ASSERT_EQ(changes.size(), 1U) << host.fs.describe_log();
            EXPECT_EQ(changes[0].path, target);
            EXPECT_TRUE(tree_of(target).empty());
        } else {
            // An accepted name may only have produced files and folders with plain names.
            for (const auto& item : std::filesystem::recursive_directory_iterator(target)) {
                EXPECT_TRUE(is_plain_file_name(item.path().filename().string())) << item.path();
            }
        }
    }
}

// "a/../ok" lands as "ok", and the backslash in "e\\f.txt" acts as a separator that creates folder
// "e". The "d/" entry is entry 1, so "d/b.txt" holds "entry 2".
TEST(Extract, NamesThatComeBackInsideAndFolderEntriesAreWritten) {
    ZipTestHost host;
    const std::string zip = archive_of(host, {"a/../ok", "d/", "d/b.txt", "e\\f.txt"});
    const std::string target = host.path("out");
    host.fs.confine_to(target);
    inst::extract_zip_safely(host.fs_layer(), zip, target);
    EXPECT_EQ(tree_of(target), (std::vector<std::string>{"d/", "d/b.txt", "e/", "e/f.txt", "ok"}));
    EXPECT_EQ(host.dir.read("out/ok"), "entry 0");
    EXPECT_EQ(host.dir.read("out/d/b.txt"), "entry 2");
    EXPECT_EQ(host.dir.read("out/e/f.txt"), "entry 3");
}

// The zip and the jar hold the same tree, and the jar adds its manifest. Uppercase sorts before
// lowercase in ASCII, so the "META-INF/" items come first in the sorted listing. The empty file
// and empty folder must survive, and the 100000-byte file must come back whole.
TEST(Extract, RealTreesFromZipAndJarUnpackWhole) {
    ZipTestHost host;
    host.put("src/a.txt", "alpha");
    host.put("src/sub/deeper/b.bin", std::string(100000, 'b'));
    host.put("src/sub/empty.txt", "");
    host.run_here("mkdir src/empty-folder && cd src && zip -q -r ../tree.zip . && jar cf ../tree.jar .");
    const std::vector<std::string> expected{"a.txt", "empty-folder/", "sub/", "sub/deeper/", "sub/deeper/b.bin",
                                            "sub/empty.txt"};
    inst::extract_zip_safely(host.fs_layer(), host.path("tree.zip"), host.path("from-zip"));
    EXPECT_EQ(tree_of(host.path("from-zip")), expected);
    EXPECT_EQ(host.dir.read("from-zip/sub/deeper/b.bin"), std::string(100000, 'b'));

    inst::extract_zip_safely(host.fs_layer(), host.path("tree.jar"), host.path("from-jar"));
    auto with_manifest = expected;
    with_manifest.insert(with_manifest.begin(), {"META-INF/", "META-INF/MANIFEST.MF"});
    EXPECT_EQ(tree_of(host.path("from-jar")), with_manifest);
    EXPECT_EQ(host.dir.read("from-jar/a.txt"), "alpha");
}

// The links are made after the archive is built, inside the target, each pointing outside it;
// refused_path is the first link on the entry's path. The target is not confined here, so the
// check is that the outside folder keeps its one file and its text.
TEST(Extract, LinksAlreadyOnTheDiskAreNeverFollowed) {
    struct Case {
        const char* label;
        std::vector<std::string> names;
        const char* link;  // made in the target, pointing at the outside folder or file
        bool to_file;
        const char* refused_path;
    };
    const std::vector<Case> cases{
        {"folder_on_the_way", {"a/b.txt"}, "a", false, "a"},
        {"deeper_folder_on_the_way", {"x/", "x/a/b/c.txt"}, "x/a", false, "x/a"},
        {"folder_entry", {"a/"}, "a", false, "a"},
        {"file_entry", {"x.txt"}, "x.txt", true, "x.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ZipTestHost host;
        host.put("outside/file.txt", "keep");
        const std::string zip = archive_of(host, c.names);
        const std::string target = host.path("out");
        // Made for every case, so that x/a, the deeper case's link, has a real folder above it.
        std::filesystem::create_directories(host.path("out/x"));
        std::filesystem::create_symlink(host.path(c.to_file ? "outside/file.txt" : "outside"),
                                        target + "/" + c.link);
        try {
            inst::extract_zip_safely(host.fs_layer(), zip, target);
            FAIL() << "extracted through a link";
        } catch (const ZipSlipError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Refusing to extract through a symbolic link: " + target + "/" + c.refused_path);
        }
        EXPECT_EQ(tree_of(host.path("outside")), std::vector<std::string>{"file.txt"});
        EXPECT_EQ(host.dir.read("outside/file.txt"), "keep");
    }
}

// A link above the target is followed; only links found below the target are refused, and the file
// lands in the real folder.
TEST(Extract, TargetReachedThroughALinkIsFine) {
    ZipTestHost host;
    std::filesystem::create_directories(host.path("real"));
    std::filesystem::create_symlink(host.path("real"), host.path("via"));
    inst::extract_zip_safely(host.fs_layer(), archive_of(host, {"a/b.txt"}), host.path("via/out"));
    EXPECT_EQ(host.dir.read("real/out/a/b.txt"), "entry 0");
}

// The steps share one target, so each starts with what the earlier ones left: the file "a", then
// the folder "d.txt".
TEST(Extract, FilesAndFoldersInTheWayAreReportedAndFilesOverwritten) {
    ZipTestHost host;
    const std::string target = host.path("out");

    host.put("out/a", "a file");
    try {
        inst::extract_zip_safely(host.fs_layer(), archive_of(host, {"a/b.txt"}), target);
        FAIL() << "wrote below a file";
    } catch (const ZipSlipError&) {
        FAIL() << "a file in the way is no slip";
    } catch (const IoError& e) {
        EXPECT_EQ(e.kind(), 5);
        EXPECT_EQ(std::string(e.what()), "Not a folder: " + target + "/a");
    }
    try {
        inst::extract_zip_safely(host.fs_layer(), archive_of(host, {"a/"}), target);
        FAIL() << "made a folder over a file";
    } catch (const IoError& e) {
        EXPECT_EQ(std::string(e.what()), "Not a folder: " + target + "/a");
    }

    std::filesystem::create_directories(target + "/d.txt");
    try {
        inst::extract_zip_safely(host.fs_layer(), archive_of(host, {"d.txt"}), target);
        FAIL() << "wrote over a folder";
    } catch (const IoError& e) {
        EXPECT_EQ(e.kind(), 5);
        EXPECT_EQ(std::string(e.what()), "Cannot replace a folder with a file: " + target + "/d.txt");
    }

    // The old text is longer than "entry 0", so the exact read shows the file was replaced, with
    // none of the old tail left.
    host.put("out/old.txt", "an older and longer text");
    inst::extract_zip_safely(host.fs_layer(), archive_of(host, {"old.txt"}), target);
    EXPECT_EQ(host.dir.read("out/old.txt"), "entry 0");
}

// The first two entries must land intact. The corrupted third must be left on disk with its
// changed byte, and ZipFormatError is thrown only after that.
TEST(Extract, EntryFailingItsCrcComesAfterEveryEarlierEntryAndIsWrittenWhole) {
    ZipTestHost host;
    host.python_zip("names", "n.zip", hex_of("one.txt") + " " + hex_of("two.txt") + " " + hex_of("three.txt"));
    std::string bytes = host.bytes_of("n.zip");
    // entry_data_at walks the archive's records to where the third entry's data begins.
    bytes[entry_data_at(bytes, 2) + 1] = 'X';  // "entry 2" becomes "eXtry 2"
    const std::string zip = host.put("bad.zip", bytes);
    const std::string target = host.path("out");
    host.fs.confine_to(target);
    try {
        inst::extract_zip_safely(host.fs_layer(), zip, target);
        FAIL() << "the changed byte went unnoticed";
    } catch (const inst::ZipFormatError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("invalid entry CRC (expected 0x")) << e.what();
    }
    EXPECT_EQ(host.dir.read("out/one.txt"), "entry 0");
    EXPECT_EQ(host.dir.read("out/two.txt"), "entry 1");
    EXPECT_EQ(host.dir.read("out/three.txt"), "eXtry 2");
}

}  // namespace
}  // namespace tarven::ziptest
