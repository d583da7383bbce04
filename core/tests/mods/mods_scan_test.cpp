/*
 * Tests the scan of a mods folder for jars whose fabric.mod.json id belongs to the brand, using a
 * real folder built in SetUp for each test. The folder holds jars whose ids differ in case and
 * padding, a jar with no id, a non-zip jar and a zip with another extension. It also holds a
 * folder named like a jar and a link to a jar outside the folder. SetUp then clears the host's
 * file-system log, so each test sees only its own calls. The expected lists come back sorted by
 * the bytes of the file names, with ids and versions trimmed.
 */
#include "mods/mods_scan.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "jar_tools.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

using test::FsMember;

// Built by plain concatenation, so id and version must hold no quote or backslash.
std::string metadata(const std::string& id, const std::string& version) {
    return R"({"id":")" + id + R"(","version":")" + version + R"("})";
}

class ModsScanTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(mods);
        modstest::PythonJars jars(host.dir.path());
        jars.add(mods + "/b.jar", {{"fabric.mod.json", metadata("plumet", "1.0")}});
        jars.add(mods + "/a.JAR", {{"fabric.mod.json", metadata(" Plumet ", " 2.0 ")}});
        jars.add(mods + "/B.jar", {{"fabric.mod.json", metadata("PLUMET", "3.0")}});
        // A jar named just .jar, which sorts first because '.' is below every letter.
        jars.add(mods + "/.jar", {{"fabric.mod.json", metadata("plumet", "4.0")}});
        jars.add(mods + "/zenth.jar", {{"fabric.mod.json", metadata("zenth", "1.0")}});
        jars.add(mods + "/no-id.jar", {{"fabric.mod.json", R"({"version":"1"})"}});
        // The target lives outside mods, so only the link d.jar can bring it into the scan.
        jars.add(host.path("elsewhere/d-target.jar"), {{"fabric.mod.json", metadata("plumet", "5.0")}});
        jars.build();
        host.dir.write("mods/broken.jar", "not a zip");
        host.dir.write("mods/plumet.zip", "not a jar");
        // A folder whose name ends in .jar, which must not be taken for a jar.
        std::filesystem::create_directories(mods + "/c.jar");
        std::filesystem::create_symlink(host.path("elsewhere/d-target.jar"), mods + "/d.jar");
        // Drops the calls made while building the fixture, so counts and logs cover only the test
        // itself.
        host.fs.reset_log();
    }

    Fs fs() { return Fs(host.context()); }

    test::TestHost host;
    const std::string mods = host.path("mc/mods");
};

TEST_F(ModsScanTest, FindsTheBrandsJarsInByteOrderOfNames) {
    // In byte order '.' < 'B' < 'a' < 'b' < 'd', so an upper-case name sorts before a lower-case
    // one. " Plumet " and " 2.0 " come back trimmed.
    const std::vector<ModJar> expected = {
        {mods + "/.jar", "plumet", "4.0"},
        {mods + "/B.jar", "PLUMET", "3.0"},
        {mods + "/a.JAR", "Plumet", "2.0"},
        {mods + "/b.jar", "plumet", "1.0"},
        {mods + "/d.jar", "plumet", "5.0"},  // a link to a jar counts; the folder c.jar does not
    };
    EXPECT_EQ(list_mod_jars(fs(), mods, brand_mod_ids("plumet", std::nullopt)), expected);
    // A folder path with a trailing slash gives the same jar paths, with no doubled separator.
    EXPECT_EQ(first_brand_jar(fs(), mods + "/", {"plumet"}), (ModJar{mods + "/.jar", "plumet", "4.0"}));
    EXPECT_EQ(list_mod_jars(fs(), mods, {"zenth"}), (std::vector<ModJar>{{mods + "/zenth.jar", "zenth", "1.0"}}));
    // With no ids to match, nothing is listed.
    EXPECT_TRUE(list_mod_jars(fs(), mods, {}).empty());
    EXPECT_EQ(first_brand_jar(fs(), mods, {"nivlen"}), std::nullopt);
}

TEST_F(ModsScanTest, AFolderThatIsNotThereOrNotAFolderScansEmpty) {
    EXPECT_TRUE(list_mod_jars(fs(), "", {"plumet"}).empty());
    // An empty folder path is turned away before any file-system call.
    EXPECT_EQ(host.fs.call_count(), 0) << host.fs.describe_log();

    EXPECT_TRUE(list_mod_jars(fs(), mods + "/b.jar", {"plumet"}).empty());
    EXPECT_TRUE(list_mod_jars(fs(), host.path("nowhere"), {"plumet"}).empty());

    // A failure to list the folder, or to learn its kind, also scans empty rather than raising.
    host.fs.fail_matching(FsMember::list_dir, "/mods", TARVEN_SERVICE_ACCESS_DENIED);
    EXPECT_TRUE(list_mod_jars(fs(), mods, {"plumet"}).empty());
    // Faults are cleared between the two cases, so each failure is tested alone.
    host.fs.clear_faults();
    host.fs.fail_matching(FsMember::stat_kind, "/mods", TARVEN_SERVICE_IO_ERROR);
    EXPECT_TRUE(list_mod_jars(fs(), mods, {"plumet"}).empty());
}

TEST_F(ModsScanTest, AListedJarThatCannotBeInspectedEndsTheScan) {
    // Unlike a failure on the folder, failing the kind lookup of one listed jar raises IoError
    // naming that jar.
    host.fs.fail_matching(FsMember::stat_kind, "/a.JAR", TARVEN_SERVICE_IO_ERROR);
    try {
        list_mod_jars(fs(), mods, {"plumet"});
        // Reached only when no exception escaped the scan.
        ADD_FAILURE() << "no IoError";
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), TARVEN_SERVICE_IO_ERROR);
        EXPECT_EQ(std::string(error.what()), "Cannot inspect " + mods + "/a.JAR: input/output error");
    }
}

TEST_F(ModsScanTest, OnlyReads) {
    list_mod_jars(fs(), mods, {"plumet", "zenth"});
    // The scan makes no mutating file-system call, even for both brands at once.
    EXPECT_TRUE(host.fs.mutating_calls().empty()) << host.fs.describe_log();
}

// A jar literally named "..\..\plumet.jar" would be joined into
// "mc/mods/../../plumet.jar": the scan must neither read nor report what lies
// there, since its callers move and delete the jars it reports.
TEST_F(ModsScanTest, NamesWithBackslashesArePassedOver) {
    // The scan result before the backslash-named jar exists, used as the expectation.
    const std::vector<ModJar> plain = scan_mod_jars(fs(), mods);
    modstest::PythonJars jars(host.dir.path());
    // A real plumet.jar sits where the joined name would lead, so reading it would change the
    // result.
    jars.add(host.path("plumet.jar"), {{"fabric.mod.json", metadata("plumet", "9.0")}});
    jars.add(mods + "/..\\..\\plumet.jar", {{"fabric.mod.json", metadata("plumet", "9.1")}});
    jars.build();
    host.fs.reset_log();

    EXPECT_EQ(scan_mod_jars(fs(), mods), plain);
    // Every logged path is searched for /.., showing that the odd jar was not even inspected.
    for (const test::FsCall& call : host.fs.calls()) {
        EXPECT_EQ(call.path.find("/.."), std::string::npos) << host.fs.describe_log();
    }
}

TEST(ModsFolderOf, JoinsWithTheGameFoldersSeparator) {
    EXPECT_EQ(mods_folder_of("/home/p/.minecraft"), "/home/p/.minecraft/mods");
    // A folder ending in a backslash gets mods added after it, without another separator.
    EXPECT_EQ(mods_folder_of("C:\\Games\\mc\\"), "C:\\Games\\mc\\mods");
}

}  // namespace
}  // namespace tarven::inst
