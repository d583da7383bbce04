// The names of the pack's module jars.

#include <gtest/gtest.h>

#include "pack/pack_jar_name.hpp"

namespace tarven::inst {
namespace {

TEST(PackJarName, SplitsTheNameIntoItsParts) {
    const PackJarName cases[] = {
        {"pravine-varro-", "core", "2.0.1", "1.21.4", "pravine-varro-core-2.0.1+mc1.21.4.jar"},
        {"varro-", "core", "2.0.1", "1.21.4", "varro-core-2.0.1+mc1.21.4.jar"},
        {"varro-", "my-pack", "2.0", "1.21", "varro-my-pack-2.0+mc1.21.jar"},
        {"varro-", "core_x", "2.0_rc1", "1.21", "varro-core_x-2.0_rc1+mc1.21.jar"},
        {"pravine-varro-", "a", "0", "1", "pravine-varro-a-0+mc1.jar"},
        // The last '-' splits module from version.
        {"varro-", "core-2", "0", "1.21x", "varro-core-2-0+mc1.21x.jar"},
        // The longer prefix wins; what follows it is the module.
        {"pravine-varro-", "varro-x", "1", "1", "pravine-varro-varro-x-1+mc1.jar"},
    };
    for (const PackJarName& expected : cases) {
        EXPECT_EQ(parse_pack_jar_name(expected.file_name), expected) << expected.file_name;
    }
}

TEST(PackJarName, RefusesEveryOtherName) {
    for (const char* name : {
             "pravine-varro-2.0+mc1.21.jar",        // no module
             "varro-core-2.0+mc1.21.JAR",           // case of the extension
             "varro-core-2.0+MC1.21.jar",           // case of the marker
             "varro-core-2.0+mc.jar",               // nothing after +mc
             "varro-core-2.0+mc1.21+mc1.jar",       // a second '+'
             "varro-core-v2.0+mc1.21.jar",          // a version starting with a letter
             "varro-core--2.0+mc1.21.jar",          // a module ending in '-'
             "varro-core-_x-2.0+mc1.21.jar",        // '-' and '_' side by side
             "varro--core-2.0+mc1.21.jar",          // a module starting with '-'
             "mods/varro-core-2.0+mc1.21.jar",      // a folder part
             "mods\\varro-core-2.0+mc1.21.jar",
             "varro-core-2.0-mc1.21.jar",           // no '+'
             "varro-core-2.0+mc1.21.zip",
             "Varro-core-2.0+mc1.21.jar",
             "varro-.jar",
             "varro-",
             "",
         }) {
        EXPECT_FALSE(parse_pack_jar_name(name)) << name;
    }
}

TEST(PackJarName, PlainVersionsStartWithADigit) {
    EXPECT_TRUE(is_plain_version("1.21_rc2b"));
    EXPECT_FALSE(is_plain_version(""));
    EXPECT_FALSE(is_plain_version("a1"));
    EXPECT_FALSE(is_plain_version("1-2"));
    EXPECT_FALSE(is_plain_version("1+2"));
    EXPECT_TRUE(is_version_char('_'));
    EXPECT_FALSE(is_version_char('-'));
    EXPECT_FALSE(is_version_char('\xc3'));
}

}  // namespace
}  // namespace tarven::inst
