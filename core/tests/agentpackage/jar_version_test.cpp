/*
 * Checks jar_implementation_version and installed_version on zips built with PythonJars and, where
 * a jar tool exists, on a jar that the tool writes itself. The Python cases are a lower-case
 * manifest entry name, a zip holding both spellings, a zip without a manifest, a non-zip file, a
 * missing path and a folder. installed_version is given the server folder and reads
 * tarven-agent.jar inside it.
 */
#include "agentpackage/jar_version.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "mods/jar_tools.hpp"
#include "package_fixture.hpp"
#include "support/test_host.hpp"

namespace tarven::inst::agentpackage {
namespace {

TEST(JarVersion, ReadsTheJarToolsManifestAndALowerCaseEntryName) {
    test::TestHost host;
    modstest::PythonJars zips(host.dir.path());
    zips.add(host.path("lower.jar"), {{"meta-inf/manifest.mf", "implementation-version: 1.4.2\n"}});
    zips.add(host.path("both.jar"), {{"meta-inf/MANIFEST.MF", "Implementation-Version: 1.0\n"},
                                     {"META-INF/MANIFEST.MF", "Implementation-Version: 2.0\n"}});
    zips.add(host.path("none.jar"), {{"a.txt", "x"}});
    zips.add(host.path("srv/tarven-agent.jar"), {{"META-INF/MANIFEST.MF", "Implementation-Version:  3.0 \n\n"}});
    zips.build();
    host.dir.write("junk.jar", "junk");
    const Fs fs(host.context());
    EXPECT_EQ(jar_implementation_version(fs, host.path("lower.jar")), "1.4.2");
    // both.jar holds the lower-case entry ahead of the exactly named one, and 2.0 must still be
    // the answer.
    EXPECT_EQ(jar_implementation_version(fs, host.path("both.jar")), "2.0") << "the exact name comes first";
    EXPECT_EQ(jar_implementation_version(fs, host.path("none.jar")), std::nullopt);
    EXPECT_EQ(jar_implementation_version(fs, host.path("junk.jar")), std::nullopt);
    EXPECT_EQ(jar_implementation_version(fs, host.path("missing.jar")), std::nullopt);
    EXPECT_EQ(jar_implementation_version(fs, host.path("srv")), std::nullopt);
    // The manifest puts blanks around 3.0, and the version comes back trimmed.
    EXPECT_EQ(installed_version(fs, host.path("srv")), "3.0");
    EXPECT_EQ(installed_version(fs, host.path("missing")), std::nullopt);

    const std::string jar = modstest::jar_tool();
    // The rest needs the jar tool and is skipped without one.
    if (jar.empty()) GTEST_SKIP() << "no jar tool on this machine";
    host.dir.write("content/a.txt", "a");
    host.dir.write("extra.mf", "Implementation-Version: 5.6.7\n");
    // The tool merges extra.mf into a manifest it writes itself, so this reads a manifest laid out
    // by the tool rather than by hand.
    modstest::run_capturing(jar + " --create --file " + modstest::shell_quote(host.path("tool.jar")) + " --manifest " +
                            modstest::shell_quote(host.path("extra.mf")) + " -C " +
                            modstest::shell_quote(host.path("content")) + " a.txt");
    EXPECT_EQ(jar_implementation_version(fs, host.path("tool.jar")), "5.6.7");
}

}  // namespace
}  // namespace tarven::inst::agentpackage
