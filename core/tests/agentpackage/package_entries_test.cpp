/*
 * Checks entry-name safety and part-file paths, then unpacks zips into part files in a server
 * folder. The PackageUnpacking fixture makes a 2.1.0 agent jar for each test. package() writes a
 * zip of the usual entries with one dropped or extras added. unpack_failure runs unpack or
 * unpack_jar and turns an AgentPackageError into its message. The tests then read the part files
 * or compare folder snapshots taken before and after.
 */
#include "agentpackage/package_entries.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "agentpackage/agent_package_error.hpp"
#include "agentpackage/part_files.hpp"
#include "package_fixture.hpp"
#include "support/folder_snapshot.hpp"
#include "support/test_host.hpp"

namespace tarven::inst::agentpackage {
namespace {

using agenttest::Entries;

TEST(PackageEntries, SafeEntryNames) {
    const struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"tarven-agent-1.0/README.md", true}, {"a/./b", true}, {"a//b", true}, {"a/", true}, {"..a/b..", true},
        {"../x", false}, {"/x", false}, {"a\\x", false}, {"C:x", false}, {"a/../b", false}, {"a/..", false},
        {"..", false}, {"", false},
    };
    // Refused: ".." as a whole segment, absolute paths, backslashes, drive letters and the empty
    // name. Dots inside a longer segment, as in "..a", or a lone "." segment, pass.
    for (const auto& c : cases) EXPECT_EQ(is_safe_entry_name(c.name), c.safe) << c.name;
}

TEST(PackageEntries, PartPathsAreHiddenBesideTheirTarget) {
    EXPECT_EQ(part_path("/srv", "tarven-agent.jar"), "/srv/.tarven-agent.jar.part");
    // The separator follows the folder's own style, so a Windows-style folder gets a backslash.
    EXPECT_EQ(part_path("C:\\srv", "tarven-agent-README.md"), "C:\\srv\\.tarven-agent-README.md.part");
}

class PackageUnpacking : public ::testing::Test {
protected:
    void SetUp() override {
        // Writing server.jar also creates srv, where the part files go.
        jar_ = agenttest::agent_jar_bytes(host_.dir.path(), "2.1.0");
        host_.dir.write("srv/server.jar", "server");
    }

    // A package of the usual entries plus `extra`, without those named in `drop`.
    std::string package(const std::string& name, const Entries& extra, const std::string& drop = "") {
        // Each entry whose name equals drop is left out; the default empty name matches none of
        // the usual entries.
        Entries entries;
        for (auto& entry : agenttest::package_entries("2.1.0", jar_)) {
            if (entry.first != drop) entries.push_back(entry);
        }
        entries.insert(entries.end(), extra.begin(), extra.end());
        const std::string path = host_.path(name);
        agenttest::write_zip(host_.dir.path(), path, entries);
        return path;
    }

    // Returns "" when unpacking succeeds. Only AgentPackageError is caught, so other errors such
    // as ZipFormatError reach the test.
    std::string unpack_failure(const std::string& package_path, bool jar_only = false) {
        const Fs fs(host_.context());
        // The release describes this very file: its real size and sha256sum digest.
        const AgentRelease release = agenttest::release_of(package_path, "2.1.0");
        try {
            if (jar_only) {
                unpack_jar(fs, package_path, release, jar_part());
            } else {
                unpack(fs, package_path, release, jar_part(), readme_part());
            }
            return "";
        } catch (const AgentPackageError& error) {
            return error.what();
        }
    }

    std::string jar_part() const { return part_path(host_.path("srv"), "tarven-agent.jar"); }
    std::string readme_part() const { return part_path(host_.path("srv"), "tarven-agent-README.md"); }

    test::TestHost host_;
    std::string jar_;
};

TEST_F(PackageUnpacking, UnsafeNamesRefuseThePackageBeforeAnythingIsWritten) {
    int index = 0;
    // index keeps each package's file name distinct.
    for (const char* name : {"../x", "/x", "a\\x", "C:x", "a/../b"}) {
        const std::string path = package("unsafe" + std::to_string(index++) + ".zip", {{name, "x"}});
        // The snapshot is taken before both calls, so neither unpack_failure call may leave
        // anything new in srv.
        const test::FolderSnapshot before = test::snapshot_of(host_.path("srv"));
        EXPECT_EQ(unpack_failure(path), "the archive has an unsafe entry name, so it was refused") << name;
        EXPECT_EQ(unpack_failure(path, true), "the archive has an unsafe entry name, so it was refused") << name;
        EXPECT_EQ(test::snapshot_of(host_.path("srv")), before) << name;
    }
}

TEST_F(PackageUnpacking, OddButSafeNamesPassAndBothFilesArrive) {
    const std::string path = package("odd.zip", {{"a/./b", "x"}, {"a//b", "y"}});
    EXPECT_EQ(unpack_failure(path), "");
    EXPECT_EQ(host_.dir.read("srv/.tarven-agent.jar.part"), jar_);
    EXPECT_EQ(host_.dir.read("srv/.tarven-agent-README.md.part"), "# Agent 2.1.0\n");
}

TEST_F(PackageUnpacking, MissingReadmeFailsUnpackAfterTheJarButNotUnpackJar) {
    const std::string path = package("noreadme.zip", {}, "tarven-agent-2.1.0/README.md");
    // unpack writes the jar part before it finds the README missing, so the failure leaves that
    // part behind.
    EXPECT_EQ(unpack_failure(path), "the archive has no tarven-agent-2.1.0/README.md");
    EXPECT_EQ(host_.dir.read("srv/.tarven-agent.jar.part"), jar_);
    // The jar part is removed first, so the next check sees unpack_jar write it afresh.
    std::filesystem::remove(jar_part());
    EXPECT_EQ(unpack_failure(path, true), "");
    EXPECT_EQ(host_.dir.read("srv/.tarven-agent.jar.part"), jar_);
}

TEST_F(PackageUnpacking, AJarPresentOnlyAsAFolderEntryIsMissing) {
    const std::string jar_entry = "tarven-agent-2.1.0/tarven-agent-2.1.0.jar";
    // The jar's name appears only with a trailing slash and no bytes, and that counts as absent.
    const std::string path = package("folderjar.zip", {{jar_entry + "/", ""}}, jar_entry);
    EXPECT_EQ(unpack_failure(path, true), "the archive has no " + jar_entry);
    EXPECT_EQ(unpack_failure(package("nojar.zip", {}, jar_entry)), "the archive has no " + jar_entry);
}

TEST_F(PackageUnpacking, AStaleFileOrPlantedLinkAtThePartPathIsReplacedNotWrittenThrough) {
    const std::string victim = host_.dir.write("victim.txt", "keep me");
    // The jar's part path is a link to a file outside srv, and the README's part path holds a
    // stale 100000-byte file. After unpacking, the outside file keeps its bytes, the link is gone,
    // and the README part holds exactly the new text.
    std::filesystem::create_symlink(victim, jar_part());
    host_.dir.write("srv/.tarven-agent-README.md.part", std::string(100000, 's'));
    EXPECT_EQ(unpack_failure(package("good.zip", {})), "");
    EXPECT_EQ(host_.dir.read("victim.txt"), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(jar_part()));
    EXPECT_EQ(host_.dir.read("srv/.tarven-agent.jar.part"), jar_);
    EXPECT_EQ(host_.dir.read("srv/.tarven-agent-README.md.part"), "# Agent 2.1.0\n");
}

TEST_F(PackageUnpacking, ACorruptPackageIsTheZipReadersError) {
    // The file starts like a zip but is not one; the error comes through as ZipFormatError, not as
    // AgentPackageError.
    const std::string path = host_.dir.write("corrupt.zip", "PK\x03\x04 this is no archive");
    const Fs fs(host_.context());
    EXPECT_THROW(unpack_jar(fs, path, agenttest::release_of(path, "2.1.0"), jar_part()), ZipFormatError);
}

}  // namespace
}  // namespace tarven::inst::agentpackage
