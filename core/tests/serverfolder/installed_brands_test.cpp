/*
 * Tests that installed_brands lists the mod ids it recognises from a server folder's mods jars,
 * lower-cased and in its own table order rather than file order. The jars are built with
 * PythonJars before the Fs reads them.
 */
#include "serverfolder/installed_brands.hpp"

#include <gtest/gtest.h>

#include "mods/jar_tools.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

std::string mod_json(const std::string& id) { return "{\"schemaVersion\": 1, \"id\": \"" + id + "\"}"; }

TEST(InstalledBrands, ServerSideBrandsInTableOrder) {
    test::TestHost host;
    modstest::PythonJars jars(host.dir.path());
    jars.add(host.path("srv/mods/a-merrin.jar"), {{"fabric.mod.json", mod_json("merrin")}});
    jars.add(host.path("srv/mods/b-vobble.jar"), {{"fabric.mod.json", mod_json("vobble")}});
    jars.add(host.path("srv/mods/c-plumet.JAR"), {{"fabric.mod.json", mod_json("Plumet")}});
    jars.add(host.path("srv/mods/zenth.jar.disabled"), {{"fabric.mod.json", mod_json("zenth")}});
    jars.add(host.path("srv/mods/quorine.jar"), {{"nested/fabric.mod.json", mod_json("quorine")}});
    jars.build();
    const Fs fs(host.context());
    // Only plumet and merrin are expected: vobble is not in the table, and the .jar.disabled file
    // and the jar with a nested fabric.mod.json are passed over. The .JAR name and the id Plumet
    // still count.
    EXPECT_EQ(installed_brands(fs, host.path("srv")), (std::vector<std::string>{"plumet", "merrin"}));
    host.dir.write("empty/server.jar", "x");
    EXPECT_TRUE(installed_brands(fs, host.path("empty")).empty());
}

}  // namespace
}  // namespace tarven::inst
