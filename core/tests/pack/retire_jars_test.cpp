// Retiring the jars of withdrawn brands into .tarven-retired.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fs/io_error.hpp"
#include "pack/retire_jars.hpp"
#include "pack_fixtures.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

constexpr std::int64_t kMarch7 = 1741305600;  // 2025-03-07T00:00:00Z

// The removal date of both retired brands in the fixture manifest, matching kMarch7.
java::LocalDate march7() { return java::LocalDate{2025, 3, 7}; }

// The key serves as both block and mod id; a brand is retired only when a removal date is given,
// with its retirement start fixed before it.
BrandInfo brand(std::int32_t kind, std::string key, std::optional<java::LocalDate> remove_after) {
    BrandInfo info;
    info.kind = kind;
    info.block = key;
    info.mod_id = key;
    if (remove_after) info.retired = RetiredInfo{java::LocalDate{2025, 1, 1}, *remove_after, "https://example.invalid"};
    return info;
}

// Three brands: plumet is never retired, while merrin and vobble are due from March 7.
class RetireJarsTest : public ::testing::Test {
protected:
    test::TestHost host;
    Fs fs{host.context()};
    std::string root = host.path("mc");
    Manifest manifest;

    RetireJarsTest() {
        manifest.brands = {brand(0, "plumet", std::nullopt), brand(4, "merrin", march7()),
                           brand(5, "vobble", march7())};
    }

    // Writes into mc/mods a jar declaring the given mod id, spaces and case kept as passed.
    void put_jar(const std::string& name, std::string_view mod_id) {
        host.dir.write("mc/mods/" + name, packtest::jar_with_mod_id(mod_id));
    }
};

TEST_F(RetireJarsTest, StampsMatchGnuDate) {
    // Covers the epoch, one second before it, both sides of a day boundary, a leap-year end of
    // February and the first and last seconds of four-digit years.
    for (const std::int64_t now : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{86399}, std::int64_t{-86401},
                                   kMarch7 + 33302, std::int64_t{951782400}, std::int64_t{-62135596800},
                                   std::int64_t{253402300799}}) {
        // The system date command is the reference; its output ends in a newline, hence the "\n"
        // added below.
        const std::string expected =
            packtest::run_command("date -u -d @" + std::to_string(now) + " +%Y%m%d-%H%M%S");
        EXPECT_EQ(retire_stamp(now) + "\n", expected) << now;
    }
    EXPECT_EQ(retire_stamp(0), "19700101-000000");
    // Negative times round down to the previous day, not toward zero.
    EXPECT_EQ(retire_stamp(-1), "19691231-235959");
}

TEST_F(RetireJarsTest, MovesTheJarsOfDueBrandsIntoOneFolderEach) {
    put_jar("merrin-1.jar", "merrin");
    // Mod ids are matched after trimming spaces and ignoring case, and a ".JAR" extension still
    // counts as a jar.
    put_jar("Merrin-extra.JAR", " MERRIN ");
    put_jar("vobble.jar", "vobble");
    put_jar("plumet.jar", "plumet");
    put_jar("other.jar", "other");
    const std::int64_t now = kMarch7 + 33302;  // 09:15:02
    // All jars of one brand share one folder named from the brand key and the stamp of now.
    const std::vector<MovedJar> moved = retire_jars(fs, root, manifest, now, {});
    const std::string retired = host.path("mc/.tarven-retired/");
    // Upper-case "Merrin-extra.JAR" sorts before "merrin-1.jar" because the comparison is byte
    // order.
    EXPECT_EQ(moved, (std::vector<MovedJar>{
                         {"Merrin", host.path("mc/mods/Merrin-extra.JAR"), retired + "merrin-20250307-091502/Merrin-extra.JAR"},
                         {"Merrin", host.path("mc/mods/merrin-1.jar"), retired + "merrin-20250307-091502/merrin-1.jar"},
                         {"Vobble!", host.path("mc/mods/vobble.jar"), retired + "vobble-20250307-091502/vobble.jar"},
                     }));
    EXPECT_TRUE(host.dir.exists("mc/mods/plumet.jar"));
    EXPECT_TRUE(host.dir.exists("mc/mods/other.jar"));
    EXPECT_EQ(host.dir.read("mc/.tarven-retired/vobble-20250307-091502/vobble.jar"),
              packtest::jar_with_mod_id("vobble"));
}

TEST_F(RetireJarsTest, ABrandIsDueFromMidnightOfItsRemovalDate) {
    put_jar("merrin.jar", "merrin");
    // One second before the removal date nothing moves and no .tarven-retired folder is made.
    EXPECT_TRUE(retire_jars(fs, root, manifest, kMarch7 - 1, {}).empty());
    EXPECT_TRUE(host.dir.exists("mc/mods/merrin.jar"));
    EXPECT_FALSE(host.dir.exists("mc/.tarven-retired"));
    EXPECT_EQ(retire_jars(fs, root, manifest, kMarch7, {}).size(), 1u);
}

TEST_F(RetireJarsTest, ABrandNamedNowIsRetiredEarlyButOnlyWithANotice) {
    put_jar("merrin.jar", "merrin");
    put_jar("plumet.jar", "plumet");
    // At time 0 no brand is due, so only named brands that have a removal date move; "Merrin" and
    // "merrin" match the same brand and move its jar once.
    const std::vector<MovedJar> moved = retire_jars(fs, root, manifest, 0, {"plumet", "Merrin", "merrin"});
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].to, host.path("mc/.tarven-retired/merrin-19700101-000000/merrin.jar"));
    // plumet is named but has no retirement, so it stays.
    EXPECT_TRUE(host.dir.exists("mc/mods/plumet.jar"));
}

TEST_F(RetireJarsTest, ATakenFolderNameGetsANumber) {
    std::filesystem::create_directories(host.path("mc/.tarven-retired/merrin-20250307-000000"));
    // A dangling symlink takes a name just as a real folder does, so the count skips past both to
    // 3.
    std::filesystem::create_symlink("nowhere", host.path("mc/.tarven-retired/merrin-20250307-000000-2"));
    put_jar("merrin.jar", "merrin");
    const std::vector<MovedJar> moved = retire_jars(fs, root, manifest, kMarch7, {});
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].to, host.path("mc/.tarven-retired/merrin-20250307-000000-3/merrin.jar"));
}

TEST_F(RetireJarsTest, NothingIsCreatedWithoutJarsOrWithoutAPackRoot) {
    // With no mods folder nothing is moved and the pack root itself is not created.
    EXPECT_TRUE(retire_jars(fs, root, manifest, kMarch7, {}).empty());
    EXPECT_FALSE(host.dir.exists("mc"));
    host.fs.reset_log();
    // An empty pack root makes no file call at all, even with a brand named for early retirement.
    EXPECT_TRUE(retire_jars(fs, "", manifest, kMarch7, {"merrin"}).empty());
    EXPECT_EQ(host.fs.call_count(), 0);
}

// "mods/..\..\merrin.jar" joined leads to the folder above the pack root:
// the jar there is not the player's mod and must stay where it is.
TEST_F(RetireJarsTest, AJarOutsideTheModsFolderIsNeverMovedThroughANameWithBackslashes) {
    host.dir.write("merrin.jar", packtest::jar_with_mod_id("merrin"));
    // A file in mods whose name holds backslashes that a join would read as the jar two folders
    // up.
    put_jar("..\\..\\merrin.jar", "merrin");
    put_jar("merrin-1.jar", "merrin");
    const std::vector<MovedJar> moved = retire_jars(fs, root, manifest, kMarch7, {});
    // Only the plainly named jar moves; the backslash name is neither followed outside mods nor
    // moved itself.
    EXPECT_EQ(moved, (std::vector<MovedJar>{{"Merrin", host.path("mc/mods/merrin-1.jar"),
                                             host.path("mc/.tarven-retired/merrin-20250307-000000/merrin-1.jar")}}));
    EXPECT_EQ(host.dir.read("merrin.jar"), packtest::jar_with_mod_id("merrin"));
    EXPECT_EQ(host.dir.read("mc/mods/..\\..\\merrin.jar"), packtest::jar_with_mod_id("merrin"));
}

TEST_F(RetireJarsTest, AFailedMoveCountsTheJarsAlreadyMoved) {
    put_jar("merrin-a.jar", "merrin");
    put_jar("merrin-b.jar", "merrin");
    put_jar("vobble.jar", "vobble");
    // Only vobble.jar's rename fails, after both merrin jars have moved.
    host.fs.fail_matching(test::FsMember::rename, "/vobble.jar", TARVEN_SERVICE_IN_USE);
    try {
        retire_jars(fs, root, manifest, kMarch7, {});
        FAIL();
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), 5);
        // The message wraps the failed move's own text and counts the jars already moved.
        EXPECT_EQ(std::string(error.what()),
                  "Could not move vobble.jar out of the mods folder (Cannot move " + host.path("mc/mods/vobble.jar") +
                      " to " + host.path("mc/.tarven-retired/vobble-20250307-000000/vobble.jar") +
                      ": in use by another program). Already moved: 2 file(s).");
    }
    // Jars moved before the failure stay in .tarven-retired; nothing is moved back.
    EXPECT_TRUE(host.dir.exists("mc/.tarven-retired/merrin-20250307-000000/merrin-a.jar"));
    EXPECT_TRUE(host.dir.exists("mc/.tarven-retired/merrin-20250307-000000/merrin-b.jar"));
    EXPECT_TRUE(host.dir.exists("mc/mods/vobble.jar"));
}

}  // namespace
}  // namespace tarven::inst
