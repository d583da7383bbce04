/*
 * Exercises the checks that decide whether an unpacked brand package may be installed: that its
 * files match the manifest's jar list byte for byte, that listing it never leaves its folder, that
 * its jars claim no other product's id, which jar is the brand's own, and whether declared breaks
 * hit installed jars. Refusals arrive as VerificationError, and each message is compared in full.
 * Most cases start from a staging folder holding the package as published, then change one file or
 * one manifest field before checking.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "brand_fixtures.hpp"
#include "brandinstall/content_checks.hpp"

namespace tarven::inst {
namespace {

using brandtest::fixture;
using brandtest::put;

// Passed as the target mods folder. It appears only in the refusals' closing sentence.
constexpr std::string_view kMods = "/games/mc/mods";

// Turns a thrown VerificationError into its message, and a check that passes into "(no refusal)",
// so every row compares a string.
std::string refusal(const std::function<void()>& check) {
    try {
        check();
    } catch (const VerificationError& error) {
        return error.what();
    }
    return "(no refusal)";
}

// A package unpacked into "staging": Plumet's own jar and lib 2.0.
struct Staging {
    // host is declared first because folder's initialiser calls host.path.
    test::TestHost host;
    std::string folder = host.path("staging");
    BrandInfo brand = brandtest::plumet_brand();

    Staging() {
        put(host, "staging/mods/plumet-1.3.jar", "plumet-1.3.jar");
        put(host, "staging/mods/lib.jar", "lib-2.0.jar");
    }
    // Verifies the staging folder against brand, reporting the refusal text.
    std::string verify() {
        return refusal([&] { verify_contents(Fs(host.context()), brand, folder, kMods); });
    }
};

// Each row shows which differences are tolerated and what each rejection says, all ending with the
// unchanged-folder sentence.
TEST(ContentChecks, EveryListedJarMustBeInThePackageExactlyAsPublished) {
    const std::string nothing = " Nothing in /games/mc/mods was changed.";
    // Read from the fixture so the expected text matches whatever size the Python script produced.
    const std::string lib_size = std::to_string(fixture("lib-2.0.jar").size);
    struct Case {
        std::string name;
        std::function<void(Staging&)> arrange;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"as published", [](Staging&) {}, "(no refusal)"},
        {"upper-case digest and a different letter case of the mod id",
         [](Staging& s) {
             // Upper-casing the published digest and writing the mod id as "LIB" are both
             // accepted, so neither comparison depends on letter case.
             for (char& c : s.brand.jars[1].sha256) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             s.brand.jars[1].mod_id = "LIB";
         },
         "(no refusal)"},
        {"declared version with blanks around it",
         [](Staging& s) {
             // This fixture declares its version with blanks around "2.0", and the check still
             // accepts it.
             put(s.host, "staging/mods/lib.jar", "lib-blank.jar");
             s.brand.jars[1] = brandtest::jar_entry("plumet", "lib", "mods/lib.jar", "lib-blank.jar", "2.0");
         },
         "(no refusal)"},
        {"missing", [](Staging& s) { ::unlink(s.host.path("staging/mods/lib.jar").c_str()); },
         "plumet-1.3.zip does not contain mods/lib.jar, which its manifest lists." + nothing},
        {"a symbolic link",
         [](Staging& s) {
             // The real jar is moved beside the staging folder and a link takes its place. The
             // link is treated as a missing file, even though its target has the published bytes.
             const std::string lib = s.host.path("staging/mods/lib.jar");
             ::rename(lib.c_str(), s.host.path("staging/real-lib.jar").c_str());
             ASSERT_EQ(::symlink(s.host.path("staging/real-lib.jar").c_str(), lib.c_str()), 0);
         },
         "plumet-1.3.zip does not contain mods/lib.jar, which its manifest lists." + nothing},
        {"wrong size", [](Staging& s) { s.brand.jars[1].file_size += 1; },
         "mods/lib.jar inside plumet-1.3.zip is " + lib_size + " bytes, but the manifest publishes " +
             std::to_string(fixture("lib-2.0.jar").size + 1) + "." + nothing},
        {"wrong digest", [](Staging& s) { s.brand.jars[1].sha256 = std::string(64, 'F'); },
         "SHA-256 mismatch for mods/lib.jar inside plumet-1.3.zip (expected " + std::string(64, 'F') + ")." +
             nothing},
        {"another mod id",
         [](Staging& s) {
             // other.jar declares mod id zzz, which the refusal quotes.
             put(s.host, "staging/mods/lib.jar", "other.jar");
             s.brand.jars[1] = brandtest::jar_entry("plumet", "lib", "mods/lib.jar", "other.jar", "1");
         },
         "Refusing to install mods/lib.jar: its fabric.mod.json declares mod id zzz, but the manifest lists it as "
         "lib." + nothing},
        {"no mod id",
         [](Staging& s) {
             // A jar declaring no mod id is reported as declaring "nothing".
             put(s.host, "staging/mods/lib.jar", "noid.jar");
             s.brand.jars[1] = brandtest::jar_entry("plumet", "lib", "mods/lib.jar", "noid.jar", "1");
         },
         "Refusing to install mods/lib.jar: its fabric.mod.json declares mod id nothing, but the manifest lists it "
         "as lib." + nothing},
        {"another version", [](Staging& s) { s.brand.jars[1].version = "2.0.1"; },
         "Refusing to install mods/lib.jar: it declares version 2.0, but the manifest lists 2.0.1." + nothing},
        {"no version",
         [](Staging& s) {
             // A missing declared version is reported as "null".
             put(s.host, "staging/mods/lib.jar", "lib-noversion.jar");
             s.brand.jars[1] = brandtest::jar_entry("plumet", "lib", "mods/lib.jar", "lib-noversion.jar", "2.0");
         },
         "Refusing to install mods/lib.jar: it declares version null, but the manifest lists 2.0." + nothing},
        {"readme and textures beside the jars, a jar outside mods/",
         [](Staging& s) {
             // Non-jar files under mods/ and a jar outside mods/ are ignored.
             s.host.dir.write("staging/mods/README.md", "read me");
             s.host.dir.write("staging/mods/textures/a.png", "png");
             s.host.dir.write("staging/extras/tool.jar", "not installed");
         },
         "(no refusal)"},
        {"an unlisted jar deep in mods/",
         [](Staging& s) {
             // Any unlisted jar under mods/, in a subfolder or with an upper-case .JAR suffix,
             // refuses the whole package. Only mods/extra/old.JAR is named in the message.
             s.host.dir.write("staging/mods/extra/old.JAR", "x");
             s.host.dir.write("staging/mods/zz.jar", "y");
         },
         "Refusing to install plumet-1.3.zip: it carries mods/extra/old.JAR, which its manifest does not list. The "
         "manifest's list is the whole of what Tarven installs, so a package holding more than it describes is not "
         "installed at all." + nothing},
    };
    // Every row gets a fresh Staging, so no change leaks into the next row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Staging staging;
        c.arrange(staging);
        EXPECT_EQ(staging.verify(), c.expected);
    }
}

// "staging/mods/..\..\outside.jar" joined is the jar beside the staging
// folder, which is no file of the package.
TEST(ContentChecks, PackageFilesAreListedWithoutLeavingTheFolderThroughBackslashes) {
    Staging staging;
    put(staging.host, "outside.jar", "lib-2.0.jar");
    // On POSIX a backslash is an ordinary name character, so this is one file inside staging/mods.
    // The listing leaves it out and gives just the two jars with the "mods" prefix.
    staging.host.dir.write("staging/mods/..\\..\\outside.jar", "odd");
    EXPECT_THAT(list_package_files(Fs(staging.host.context()), staging.folder + "/mods", "mods"),
                ::testing::ElementsAre("mods/lib.jar", "mods/plumet-1.3.jar"));
}

// Without changes the jar list passes. The two changed mod ids below show what the check rejects.
TEST(ContentChecks, TheJarListMayNotClaimAnotherProductOrBundleAnOwnId) {
    BrandInfo brand = brandtest::plumet_brand();
    const ModIdList own = {"plumet-core", "plumet"};
    EXPECT_EQ(refusal([&] { check_jar_ownership(brand, own, kMods); }), "(no refusal)");

    // This padded, mixed-case id still triggers the refusal for another product's mod id, and the
    // message quotes it exactly as listed.
    brand.jars[1].mod_id = "\tZenth ";
    EXPECT_EQ(refusal([&] { check_jar_ownership(brand, own, kMods); }),
              "Refusing to install Plumet: its package lists a jar for mod id \tZenth , which belongs to another "
              "product that Tarven only installs when the player asks for it. Nothing in /games/mc/mods was "
              "changed.");

    // Matched against the brand's own ids with letter case ignored, so "Plumet-Core" hits
    // "plumet-core".
    brand.jars[1].mod_id = "Plumet-Core";
    EXPECT_EQ(refusal([&] { check_jar_ownership(brand, own, kMods); }),
              "Refusing to install Plumet: its package lists Plumet-Core as a bundled dependency, but that is one "
              "of Plumet's own mod ids [plumet-core, plumet]. Nothing in /games/mc/mods was changed.");
}

// With mod_id "LIB" the lib jar becomes the brand's own, letter case ignored. With an id no jar
// carries, the error names the block's mod_id field.
TEST(ContentChecks, TheBrandsOwnJarIsTheFirstCarryingItsModId) {
    BrandInfo brand = brandtest::plumet_brand();
    brand.mod_id = "LIB";
    EXPECT_EQ(main_jar(brand).path, "mods/lib.jar");
    brand.mod_id = "merrin";
    EXPECT_EQ(refusal([&] { main_jar(brand); }), "plumet.mod_id has no jar of its own");
}

// The staged jar declares breaks, but none names an installed jar at an installed version, so no
// conflict is raised.
TEST(ContentChecks, BreaksThatNameNoInstalledJarOrOnlySomeVersionsAreNoConflict) {
    test::TestHost host;
    put(host, "staging/mods/plumet-1.3.jar", "plumet-breaks.jar");
    put(host, "mods/other.jar", "other-mod.jar");  // "other" is broken only at >=2
    put(host, "mods/lib.jar", "lib-1.0.jar");      // nothing breaks lib
    const BrandInfo brand = brandtest::plumet_brand("plumet-1.3.zip", "plumet-breaks.jar");
    EXPECT_NO_THROW(check_breaks_conflicts(Fs(host.context()), brand, host.path("staging"), host.path("mods")));
}

}  // namespace
}  // namespace tarven::inst
