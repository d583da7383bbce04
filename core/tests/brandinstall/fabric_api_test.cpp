/*
 * Checks how the Fabric API jar is placed into a mods folder. PlacementBench lays out a host with
 * mc/options.txt and a downloaded jar but no mods folder. Its place() runs place_if_missing on a
 * fresh Fs, and refusal() turns a VerificationError into its message. The tests cover placement
 * into a folder not yet made, a present copy found in any letter case, refusals that leave the
 * folder snapshot unchanged, a copy that fails its hash after being written, and the counter
 * behind work names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "brand_fixtures.hpp"
#include "brandinstall/fabric_api.hpp"
#include "brandinstall/work_names.hpp"

namespace tarven::inst {
namespace {

using brandtest::fixture;
using brandtest::put;
using brandtest::snapshot_of;

struct PlacementBench {
    test::TestHost host;
    // Initialized from host, so host must stay declared before it.
    std::string mods = host.path("mc/mods");
    std::string download;
    FabricApiInfo fabric = brandtest::fabric_api_info();
    InstallOptions options;

    PlacementBench() {
        host.dir.write("mc/options.txt", "fov:70");
        download = put(host, "downloads/fabric-api.jar", "fabric-api.jar");
    }
    // True when the jar was placed; the second test shows false when a jar declaring the mod id is
    // already in the folder.
    bool place() { return fabricapi::place_if_missing(Fs(host.context()), mods, download, fabric, options); }
    // Only VerificationError is caught; any other exception leaves the test and fails it.
    std::string refusal() {
        try {
            place();
        } catch (const VerificationError& error) {
            return error.what();
        }
        return "(no refusal)";
    }
};

TEST(FabricApi, IsPlacedIntoAModsFolderThatIsNotThereYet) {
    PlacementBench bench;
    // With no SHA-512 given, placement still succeeds.
    bench.fabric.sha512.reset();
    EXPECT_FALSE(has_fabric_api(Fs(bench.host.context()), bench.mods));
    EXPECT_TRUE(bench.place());
    EXPECT_EQ(snapshot_of(bench.mods),
              (brandtest::Snapshot{{"fabric-api-0.92.0.jar", "file:" + fixture("fabric-api.jar").bytes}}));
    EXPECT_TRUE(has_fabric_api(Fs(bench.host.context()), bench.mods));
}

TEST(FabricApi, AnyJarDeclaringItInAnyLetterCaseCountsAsPresent) {
    PlacementBench bench;
    // Both the file name and the declared id differ in letter case from the download's, yet
    // place() returns false and changes nothing; the download check in the next test is stricter
    // and refuses that same id.
    put(bench.host, "mc/mods/FAPI.JAR", "fabric-api-upper.jar");
    const brandtest::Snapshot before = snapshot_of(bench.mods);
    EXPECT_FALSE(bench.place());
    EXPECT_EQ(snapshot_of(bench.mods), before);
}

TEST(FabricApi, ADownloadUnlikeTheManifestIsRefusedWithoutAChange) {
    const std::string not_installed = "; Fabric API was not installed.";
    struct Case {
        std::string name;
        std::function<void(PlacementBench&)> arrange;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"size", [](PlacementBench& b) { b.fabric.file_size += 2; },
         "The downloaded Fabric API is " + std::to_string(fixture("fabric-api.jar").size) +
             " bytes, but the manifest publishes " + std::to_string(fixture("fabric-api.jar").size + 2) +
             not_installed},
        {"SHA-256", [](PlacementBench& b) { b.fabric.sha256 = std::string(64, '0'); },
         "SHA-256 mismatch for Fabric API fabric-api-0.92.0.jar (expected " + std::string(64, '0') + ")" +
             not_installed},
        {"SHA-512", [](PlacementBench& b) { b.fabric.sha512 = std::string(128, '0'); },
         "SHA-512 mismatch for Fabric API fabric-api-0.92.0.jar (expected " + std::string(128, '0') + ")" +
             not_installed},
        {"mod id in another letter case",
         [](PlacementBench& b) {
             b.download = put(b.host, "downloads/fabric-api.jar", "fabric-api-upper.jar");
             b.fabric = brandtest::fabric_api_info("fabric-api-upper.jar");
         },
         "The downloaded Fabric API declares Fabric-API, not fabric-api" + not_installed},
        {"no mod id",
         [](PlacementBench& b) {
             b.download = put(b.host, "downloads/fabric-api.jar", "noid.jar");
             b.fabric = brandtest::fabric_api_info("noid.jar");
         },
         "The downloaded Fabric API declares no mod id, not fabric-api" + not_installed},
        {"version",
         [](PlacementBench& b) {
             b.download = put(b.host, "downloads/fabric-api.jar", "fabric-api-old.jar");
             b.fabric = brandtest::fabric_api_info("fabric-api-old.jar");
         },
         "The downloaded Fabric API declares version 0.91.0, but the manifest publishes 0.92.0" + not_installed},
        {"name taken by another jar",
         [](PlacementBench& b) { put(b.host, "mc/mods/fabric-api-0.92.0.jar", "other.jar"); },
         "A file named fabric-api-0.92.0.jar is already in <mods> and it is not Fabric API. Pelmont Store left it "
         "alone, and Fabric API was not installed."},
        {"a name that is not plain", [](PlacementBench& b) { b.fabric.file_name = "../fabric-api.jar"; },
         "The manifest names the Fabric API jar ../fabric-api.jar, which is not a plain file name" + not_installed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacementBench bench;
        put(bench.host, "mc/mods/player.jar", "other.jar");
        c.arrange(bench);
        const brandtest::Snapshot before = snapshot_of(bench.mods);
        std::string expected = c.expected;
        // Only the first <mods> is replaced, and the one message that uses it holds it once.
        if (const std::size_t at = expected.find("<mods>"); at != std::string::npos) expected.replace(at, 6, bench.mods);
        EXPECT_EQ(bench.refusal(), expected);
        EXPECT_EQ(snapshot_of(bench.mods), before);
    }
}

TEST(FabricApi, ACopyThatDiffersFromTheDownloadIsRemovedAndRefused) {
    PlacementBench bench;
    // The copy's one write is answered as done but never performed: the part
    // stays empty, as a bad disk might leave it.
    bench.host.fs.fail_matching(test::FsMember::write, ".jar.part", TARVEN_SERVICE_OK);
    // The hash check runs on the copy in the mods folder, not only on the download, so the empty
    // part is caught and removed, and the folder ends with nothing in it.
    EXPECT_EQ(bench.refusal(), "The Fabric API copy in " + bench.mods +
                                   " did not match the manifest's SHA-256; Fabric API was not installed.");
    EXPECT_TRUE(snapshot_of(bench.mods).empty());
}

TEST(FabricApi, WorkNamesSkipNamesInUseAndNeverRepeat) {
    test::TestHost host;
    host.dir.write("mods/.tarven-fabric-api-0.jar.part", "left over");
    const Fs fs(host.context());
    // The counter holds the next number to try and moves one past the number used: name 0 is
    // taken, so 1 is returned and the counter becomes 2.
    std::int32_t counter = 0;
    EXPECT_EQ(unique_work_name(fs, host.path("mods"), ".tarven-fabric-api-", ".jar.part", counter),
              host.path("mods/.tarven-fabric-api-1.jar.part"));
    EXPECT_EQ(counter, 2);
    // The same counter goes on to 2 for another prefix, though 0 is free there, so names handed
    // out by one counter never repeat.
    EXPECT_EQ(unique_work_name(fs, host.path("mods"), ".tarven-x-", ".jar.old", counter),
              host.path("mods/.tarven-x-2.jar.old"));
    // A negative counter is written with its sign: prefix w and -1 give w-1, with no separator
    // added.
    counter = -1;
    EXPECT_EQ(unique_work_name(fs, host.path("mods"), "w", "", counter), host.path("mods/w-1"));
}

}  // namespace
}  // namespace tarven::inst
