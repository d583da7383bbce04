/*
 * Tests reading a mod's identity, its raw metadata and its breaks list from the fabric.mod.json at
 * the top of a jar. Each test first queues jars in PythonJars (or hands them to the JDK jar tool)
 * and builds them in one batch. Only then does it read them through an Fs made from the test host,
 * so the build must come before any read. One shared identity table serves the deflated and stored
 * zipfile jars and a chosen subset written by the jar tool. Every writer is therefore held to the
 * same expected identities.
 */
#include "mods/mod_jar.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "jar_tools.hpp"
#include "json/json_reader.hpp"
#include "mods/lenient_utf8.hpp"
#include "support/test_host.hpp"

namespace tarven::inst {
namespace {

using modstest::JarEntries;

// One metadata text and the identity it should give. nullopt means no identity at all, as for a
// null, number, empty or blank id.
struct IdentityCase {
    const char* name;
    std::string metadata;
    std::optional<ModIdentity> identity;
};

// A function-local static, so both identity tests walk the same rows in the same order.
const std::vector<IdentityCase>& identity_cases() {
    // The rows show several rules. Id and version are trimmed. A number or empty version drops to
    // nullopt while the id is kept. An invalid byte in a string is replaced rather than refused. A
    // repeated id keeps the last value. A top-level array, trailing text or an empty file gives no
    // identity.
    static const std::vector<IdentityCase> cases = {
        {"padded", R"({"id":" Plumet ","version":" 1.3 "})", ModIdentity{"Plumet", "1.3"}},
        {"no-version", R"({"id":"plumet"})", ModIdentity{"plumet", std::nullopt}},
        {"null-id", R"({"id":null,"version":"1"})", std::nullopt},
        {"number-id", R"({"id":42})", std::nullopt},
        {"empty-id", R"({"id":""})", std::nullopt},
        {"blank-id", R"({"id":"  \t "})", std::nullopt},
        {"ideographic-space-id", "{\"id\":\"\xE3\x80\x80\"}", std::nullopt},  // Java whitespace
        {"empty-version", R"({"id":"a","version":""})", ModIdentity{"a", std::nullopt}},
        {"number-version", R"({"id":"a","version":3})", ModIdentity{"a", std::nullopt}},
        {"bad-utf8", "{\"id\":\"a\",\"version\":\"1.0\xFF\"}", ModIdentity{"a", "1.0\xEF\xBF\xBD"}},
        {"array", R"(["id"])", std::nullopt},
        {"trailing", R"({"id":"a"} x)", std::nullopt},
        {"repeated-id", R"({"id":"a","id":"b"})", ModIdentity{"b", std::nullopt}},
        {"empty-file", "", std::nullopt},
    };
    return cases;
}

class ModJarTest : public ::testing::Test {
protected:
    // A fresh Fs over the host's context for each read.
    Fs fs() { return Fs(host.context()); }
    std::string jar(const std::string& name) { return host.path(name); }

    test::TestHost host;
    // Declared after host so the host exists first; the host's own folder serves as the scratch
    // folder for the plan file.
    modstest::PythonJars python_jars{host.dir.path()};
};

TEST_F(ModJarTest, IdentityOfJarsWrittenByPythonsZipfile) {
    for (const IdentityCase& c : identity_cases()) {
        python_jars.add(jar(std::string(c.name) + ".jar"), {{"fabric.mod.json", c.metadata}});
        // The same metadata also goes into a stored jar, so both compression methods are read.
        python_jars.add(jar(std::string(c.name) + "-stored.jar"), {{"fabric.mod.json", c.metadata}}, false);
    }
    // One Python run writes every queued jar before any of them is read.
    python_jars.build();
    for (const IdentityCase& c : identity_cases()) {
        EXPECT_EQ(read_jar_mod_identity(fs(), jar(std::string(c.name) + ".jar")), c.identity) << c.name;
        EXPECT_EQ(read_jar_mod_identity(fs(), jar(std::string(c.name) + "-stored.jar")), c.identity) << c.name;
    }
}

TEST_F(ModJarTest, IdentityOfJarsWrittenByTheJdksJarTool) {
    // Skipped rather than failed on machines with no JDK jar tool.
    if (modstest::jar_tool().empty()) GTEST_SKIP() << "no JDK jar tool installed";
    // One JVM start per jar: a few cases that cover identity, blanks and bad bytes.
    const std::vector<std::string> chosen = {"padded", "null-id", "empty-version", "bad-utf8"};
    // Rows are picked by name, so the expected identities still come from the shared table.
    const auto is_chosen = [&](const IdentityCase& c) {
        return std::find(chosen.begin(), chosen.end(), c.name) != chosen.end();
    };
    std::vector<std::pair<std::string, std::string>> jars;
    for (const IdentityCase& c : identity_cases()) {
        if (is_chosen(c)) jars.emplace_back(jar(std::string(c.name) + ".jar"), c.metadata);
    }
    // All chosen jars are written at once, one jar process each.
    modstest::build_with_jar_tool(host.dir.path(), jars);
    for (const IdentityCase& c : identity_cases()) {
        if (!is_chosen(c)) continue;
        EXPECT_EQ(read_jar_mod_identity(fs(), jar(std::string(c.name) + ".jar")), c.identity) << c.name;
    }
}

TEST_F(ModJarTest, OnlyTheTopLevelMetadataCounts) {
    python_jars.add(jar("meta-inf.jar"), {{"META-INF/fabric.mod.json", R"({"id":"hidden"})"}});
    python_jars.add(jar("nested.jar"), {{"sub/fabric.mod.json", R"({"id":"nested"})"},
                                        {"fabric.mod.json", R"({"id":"top"})"}});
    python_jars.add(jar("no-metadata.jar"), {{"a.class", "x"}});
    python_jars.build();
    // Written directly rather than through Python, so this file has no zip structure at all.
    host.dir.write("not-a-zip.jar", "{\"id\":\"plain\"}");

    EXPECT_EQ(read_jar_mod_identity(fs(), jar("meta-inf.jar")), std::nullopt);
    // Metadata only under META-INF is not the top-level file, so the raw read gives empty text
    // rather than throwing.
    EXPECT_EQ(read_fabric_mod_json(fs(), jar("meta-inf.jar")), "");
    EXPECT_EQ(read_jar_mod_identity(fs(), jar("nested.jar")), (ModIdentity{"top", std::nullopt}));
    EXPECT_EQ(read_jar_mod_identity(fs(), jar("no-metadata.jar")), std::nullopt);
    EXPECT_EQ(read_jar_mod_identity(fs(), jar("not-a-zip.jar")), std::nullopt);
    // The two readers differ on a non-zip file: the identity read gives nullopt, while the raw
    // read throws ZipFormatError.
    EXPECT_THROW(read_fabric_mod_json(fs(), jar("not-a-zip.jar")), ZipFormatError);
    EXPECT_EQ(read_jar_mod_identity(fs(), jar("missing.jar")), std::nullopt);
    // The breaks of a non-zip file come back empty rather than as an error.
    EXPECT_TRUE(read_jar_breaks(fs(), jar("not-a-zip.jar")).empty());
}

TEST_F(ModJarTest, MetadataAboveEightMebibytesGivesNoIdentityAndNoError) {
    const std::string id = R"({"id":"big"})";
    python_jars.add_padded(jar("at-cap.jar"), "fabric.mod.json", id, kFabricModJsonMaxBytes);
    python_jars.add_padded(jar("over-cap.jar"), "fabric.mod.json", id, kFabricModJsonMaxBytes + 1);
    python_jars.build();

    // An entry padded to exactly kFabricModJsonMaxBytes still gives its identity. One byte more,
    // and the identity read gives nullopt while the raw read throws.
    EXPECT_EQ(read_jar_mod_identity(fs(), jar("at-cap.jar")), (ModIdentity{"big", std::nullopt}));
    EXPECT_EQ(read_jar_mod_identity(fs(), jar("over-cap.jar")), std::nullopt);
    EXPECT_THROW(read_fabric_mod_json(fs(), jar("over-cap.jar")), ZipFormatError);
}

TEST_F(ModJarTest, BreaksCountOnlyMembersThatBreakEveryVersion) {
    python_jars.add(jar("breaks.jar"), {{"fabric.mod.json", R"({"id":"x","breaks":{
        "plumet":"*", "zenth":["<2.0","*"], "quorine":[["*"]], " padded ":" * ",
        "fennick":"<2.0", "merrin":{"v":"*"}, "vobble":[], "tamsel":["*x"], "  ":"*"}})"}});
    python_jars.add(jar("breaks-array.jar"), {{"fabric.mod.json", R"({"id":"x","breaks":["plumet"]})"}});
    python_jars.add(jar("no-id.jar"), {{"fabric.mod.json", R"({"breaks":{"plumet":"*"}})"}});
    python_jars.build();

    // Only members whose value breaks every version count: "*" itself (trimmed), or an array
    // holding "*" at any depth. A range, an object, an empty array or "*x" do not count. Keys are
    // trimmed, and the blank key is dropped.
    EXPECT_EQ(read_jar_breaks(fs(), jar("breaks.jar")), (BreaksSet{"padded", "plumet", "quorine", "zenth"}));
    // A breaks array instead of an object yields no members.
    EXPECT_TRUE(read_jar_breaks(fs(), jar("breaks-array.jar")).empty());
    // Breaks are read whether or not the jar declares an id.
    EXPECT_EQ(read_jar_breaks(fs(), jar("no-id.jar")), BreaksSet{"plumet"});
}

TEST(BreaksAnyVersion, SearchesNestedArraysToAnyDepth) {
    // A single "*" nested inside 1000 arrays, to check that the search reaches any depth.
    const std::string deep = std::string(1000, '[') + "\"*\"" + std::string(1000, ']');
    const struct {
        std::string json;
        bool holds;
    } cases[] = {
        {R"("*")", true}, {R"(" *\n")", true}, {R"("**")", false}, {R"(">=1.0")", false},
        {R"(["<1", ["=2", ["*"]]])", true}, {R"([])", false}, {R"({"a":"*"})", false},
        {R"(null)", false}, {deep, true},
    };
    for (const auto& c : cases) {
        // Each case is parsed from text decoded by the lenient UTF-8 reader. The failure message
        // shows only 40 characters, so the deep case stays readable.
        EXPECT_EQ(breaks_any_version(parse_json(utf8_to_utf16_lenient(c.json))), c.holds) << c.json.substr(0, 40);
    }
}

}  // namespace
}  // namespace tarven::inst
