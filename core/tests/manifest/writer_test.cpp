/*
 * Checks how a parsed Manifest is written back out as JSON. manifest_to_json produces one object
 * {"ok":true,"manifest":...} on a single line ending in one newline, writing absent blocks as
 * null; its second argument adds the source facts to brands and fabric_api. manifest_summary_json
 * parses raw text and writes either that output without sources or an ok:false object carrying the
 * refusal sentence. Member order and ASCII-only output are checked by running python3, and the
 * test is skipped when nothing comes back. The string writer is compared byte for byte with the
 * shared JSON escaper.
 */
#include "manifest/writer.hpp"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "json/json_writer.hpp"
#include "manifest/reader.hpp"
#include "manifest_test_support.hpp"
#include "support/hex_text.hpp"

namespace tarven {
namespace {

using test::hex_of;
using test::mutated;
using test::valid_manifest_text;

// Holds only the pack block, with the shortest values that still parse, so every optional block of
// the manifest is absent.
const std::string kMinimal = R"({"pack":{"id":"p","latest":"1","published_at":"2026-01-01","summary":"s",)"
                             R"("download_url":"u","file_name":"f","file_size":5,"sha256":")" +
                             std::string(64, 'a') + R"(","changelog_url":"c"}})";

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Python reads the text as JSON (refusing duplicate keys and any non-ASCII
// byte) and prints the member names of each object, in order, one line each.
const char* const kMemberOrderScript = R"(
import json, sys
raw = sys.stdin.buffer.read()
assert all(b < 128 for b in raw), "not ASCII"
assert raw.endswith(b"}\n") and not raw.endswith(b"\n\n"), "bad ending"
def pairs(p):
    assert len(set(k for k, _ in p)) == len(p), "duplicate key"
    return p
doc = json.loads(raw, object_pairs_hook=pairs)
def keys(o): return ",".join(k for k, _ in o)
def get(o, k): return dict(o)[k]
m = get(doc, "manifest")
l = get(m, "launcher")
b = get(m, "brands")
print("top", keys(doc))
print("manifest", keys(m))
print("pack", keys(get(m, "pack")))
print("launcher", keys(l))
print("native", keys(get(l, "native")))
print("build", keys(get(get(l, "native"), "macos")))
print("tamsel", keys(get(m, "tamsel")))
print("brand", keys(b[0]))
print("brand_blocks", ",".join(get(x, "block") for x in b))
print("jar", keys(get(b[0], "jars")[0]))
print("retired", keys(get(b[2], "retired")))
print("agent", keys(get(m, "agent")))
print("plexor", keys(get(m, "plexor")))
print("difficulty_lock", keys(get(m, "difficulty_lock")))
print("spawn_lock", keys(get(m, "spawn_lock")))
print("creature", keys(get(m, "merrin_creatures")[0]))
print("names", keys(get(get(m, "merrin_creatures")[0], "names")))
print("fabric_api", keys(get(m, "fabric_api")))
print("summary", get(get(m, "pack"), "summary").encode("utf-8", "surrogatepass").hex())
)";

// Runs the script over the JSON and reads its output as whitespace-separated pairs of name and
// member list; this works because member lists hold no spaces and the summary is printed as hex.
// No output gives an empty map, which the caller takes as python3 missing. Output that yields no
// pairs records a failure first, so the test still fails even though the caller then skips.
std::map<std::string, std::string> python_member_orders(const std::string& json) {
    const std::optional<std::string> output = test::run_python(kMemberOrderScript, json);
    std::map<std::string, std::string> orders;
    if (!output) return orders;
    std::istringstream lines(*output);
    std::string name, keys;
    while (lines >> name >> keys) orders[name] = keys;
    if (orders.empty()) ADD_FAILURE() << *output;
    return orders;
}

TEST(ManifestWriter, PythonReadsPureAsciiWithTheMembersInOrder) {
    // A summary with accents, an emoji, control bytes, quotes and a slash.
    const std::string summary = "caf\xC3\xA9 \xF0\x9F\x98\x80 tab\t ff\f bs\b q\" bs\\ /";
    // The same summary written with JSON escapes, including a surrogate pair for the emoji; the
    // python check compares its decoded bytes with summary, so the round trip must keep every
    // byte.
    const std::string text =
        mutated(valid_manifest_text(), "pack.summary", R"("caf\u00e9 \ud83d\ude00 tab\t ff\f bs\b q\" bs\\ /")");
    const std::string json = manifest_to_json(parse_manifest(text), true);
    const auto orders = python_member_orders(json);
    if (orders.empty()) GTEST_SKIP() << "python3 is not available";
    // Only brands and fabric_api gain these members, because the JSON is written with sources.
    const std::string with_sources = ",source,project_url,license,hosted_by_tarven";
    const std::map<std::string, std::string> expected = {
        {"top", "ok,manifest"},
        {"manifest",
         "pack,launcher,tamsel,brands,warnings,agent,plexor,difficulty_lock,spawn_lock,merrin_creatures,fabric_api"},
        {"pack", "id,latest,published_at,title,summary,download_url,file_name,file_size,sha256,changelog_url"},
        {"launcher", "latest,download_url,file_name,file_size,sha256,notes,native"},
        {"native", "macos,windows,linux"},
        {"build", "download_url,file_name,file_size,sha256"},
        {"tamsel", "mod_id,latest,download_url,file_name,file_size,sha256"},
        {"brand", "block,mod_id,latest,download_url,file_name,file_size,sha256,sha512,jars,retired" + with_sources},
        {"brand_blocks", "plumet,zenth,quorine,fennick,merrin,vobble"},
        {"jar", "mod_id,path,version,file_size,sha256"},
        {"retired", "date,remove_after,notice_url"},
        {"agent", "latest,download_url,file_name,file_size,sha256"},
        {"plexor", "mod_id,latest,download_url,file_name,file_size,sha256"},
        {"difficulty_lock", "level,from,until"},
        {"spawn_lock", "model,from,until,until_epoch_seconds"},
        {"creature", "id,names,dimension"},
        {"names", "de,en,ja"},
        {"fabric_api", "mod_id,latest,download_url,file_name,file_size,sha256,sha512" + with_sources},
        {"summary", hex_of(summary)},
    };
    EXPECT_EQ(orders, expected);
    EXPECT_TRUE(contains(json, R"("summary":"caf\u00e9 \ud83d\ude00 tab\t ff\u000c bs\u0008 q\" bs\\ /")")) << json;
}

// With only pack present, title, launcher, tamsel and the later blocks become null, and brands and
// warnings become empty arrays. merrin_creatures is still filled from the built-in list, and the
// whole output holds a single newline, at its end.
TEST(ManifestWriter, WritesAbsentBlocksAsNullAndTheBuiltinCreatures) {
    const std::string json = manifest_to_json(parse_manifest(kMinimal), false);
    EXPECT_TRUE(json.starts_with(R"({"ok":true,"manifest":{"pack":{"id":"p","latest":"1","published_at":"2026-01-01",)"
                                 R"("title":null,"summary":"s","download_url":"u","file_name":"f","file_size":5,)"))
        << json;
    EXPECT_TRUE(contains(json, R"(,"changelog_url":"c"},"launcher":null,"tamsel":null,"brands":[],"warnings":[],)"
                               R"("agent":null,"plexor":null,"difficulty_lock":null,"spawn_lock":null,)"
                               R"("merrin_creatures":[{"id":")"))
        << json;
    EXPECT_TRUE(json.ends_with(R"(],"fabric_api":null}})"
                               "\n"))
        << json;
    EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 1);
}

// Without sources none of the four keys appears anywhere. With them, missing facts are written as
// null and hosted_by_tarven as a JSON boolean. min_os is read by the parser but never written, and
// tamsel is not written as a brand block.
TEST(ManifestWriter, SourcesAppearOnlyWhenAskedWithNullForAbsentFacts) {
    const Manifest manifest = parse_manifest(valid_manifest_text());
    const std::string without = manifest_to_json(manifest, false);
    for (const char* key : {"\"source\"", "\"project_url\"", "\"license\"", "\"hosted_by_tarven\""}) {
        EXPECT_FALSE(contains(without, key)) << key;
    }
    const std::string with = manifest_to_json(manifest, true);
    EXPECT_TRUE(contains(with, R"("retired":null,"source":null,"project_url":null,"license":null,)"
                               R"("hosted_by_tarven":null})"));
    EXPECT_TRUE(contains(with, R"("source":"Vobble Studio","project_url":"https://vobble.example.org/",)"
                               R"("license":"MIT","hosted_by_tarven":false})"));
    EXPECT_TRUE(contains(with, R"("license":"Apache-2.0","hosted_by_tarven":true}})"));
    EXPECT_TRUE(contains(with, R"("retired":{"date":"2026-12-01","remove_after":"2027-03-01",)"
                               R"("notice_url":"https://updates.example.net/notices/quorine-retired.html"})"));
    EXPECT_TRUE(contains(with, R"("difficulty_lock":{"level":"ultra","from":"2026-12-20","until":"2027-01-06"})"));
    EXPECT_TRUE(contains(with, R"("native":{"macos":{"download_url":)"));
    EXPECT_FALSE(contains(with, "min_os"));
    EXPECT_FALSE(contains(with, R"("block":"tamsel")"));
}

// until_epoch_seconds counts from midnight at the start of the until date: 1970-01-02 gives one
// day, 86400, and 1969-12-31 gives -86400, so dates before 1970 come out negative.
TEST(ManifestWriter, SpawnLockUntilInEpochSeconds) {
    const struct {
        const char* from;
        const char* until;
        const char* written;
    } cases[] = {
        {"1970-01-01", "1970-01-02", R"("until":"1970-01-02","until_epoch_seconds":86400})"},
        {"1969-12-01", "1969-12-31", R"("until":"1969-12-31","until_epoch_seconds":-86400})"},
    };
    for (const auto& c : cases) {
        const std::string lock = std::string(R"({"model":"merrin","from":")") + c.from + R"(","until":")" + c.until + "\"}";
        EXPECT_TRUE(contains(manifest_to_json(parse_manifest(mutated(kMinimal, "spawn_lock", lock)), false), c.written))
            << c.until;
    }
}

// Names are written in order of their key bytes, not insertion order, so "e" sorts before "en" as
// its prefix. An empty names map is written as {} and an empty dimension as an empty string.
TEST(ManifestWriter, CreatureNamesAreSortedByTheirKeyBytes) {
    Manifest manifest = parse_manifest(kMinimal);
    manifest.creatures = {make_creature_entry("fox", {{"ja", "J"}, {"en", "E"}, {"de", "D"}, {"e", "X"}}, "")};
    EXPECT_TRUE(contains(manifest_to_json(manifest, false),
                         R"("merrin_creatures":[{"id":"fox","names":{"de":"D","e":"X","en":"E","ja":"J"},)"
                         R"("dimension":""}])"));
    manifest.creatures = {make_creature_entry("owl", {}, "")};
    EXPECT_TRUE(contains(manifest_to_json(manifest, false), R"({"id":"owl","names":{},"dimension":""})"));
}

TEST(ManifestSummary, WritesTheRefusalOrTheManifestWithoutSources) {
    EXPECT_EQ(manifest_summary_json(""), "{\"ok\":false,\"error\":\"Manifest JSON is empty\"}\n");
    EXPECT_EQ(manifest_summary_json("{}"),
              "{\"ok\":false,\"error\":\"Manifest is missing required object field 'pack'\"}\n");
    EXPECT_EQ(manifest_summary_json("\xEF\xBB\xBF{}"),
              "{\"ok\":false,\"error\":\"Manifest is not valid JSON: Unexpected character '\\ufeff' at position 0\"}\n");
    const Manifest manifest = parse_manifest(valid_manifest_text());
    EXPECT_EQ(manifest_summary_json(valid_manifest_text()), manifest_to_json(manifest, false));
    const std::string warned = manifest_summary_json(mutated(valid_manifest_text(), "agent", "1"));
    EXPECT_TRUE(contains(warned, R"("warnings":["The manifest's agent block could not be used, so the Tarven )"
                                 R"(agent is not offered."],"agent":null,)"));
}

TEST(ManifestWriterHelpers, IntegersAndStrings) {
    std::string out;
    for (const std::int64_t n : {std::int64_t{0}, std::int64_t{-5}, INT64_MIN, INT64_MAX}) {
        write_json_integer(out, n);
        out += ' ';
    }
    EXPECT_EQ(out, "0 -5 -9223372036854775808 9223372036854775807 ");
    out.clear();
    write_json_key(out, "k");
    write_json_string(out, "\x7F\r\n\xED\xA0\x80");
    EXPECT_EQ(out, R"("k":"\u007f\r\n\ud800")");
}

// Each single byte wrapped between 'a' and 'z', plus the malformed sequences listed, must be
// escaped exactly as json_append_string does, so the two writers cannot drift apart.
TEST(ManifestWriterHelpers, StringsMatchTheSharedEscaperByteForByte) {
    std::vector<std::string> texts = {"", "plain https://x.example/a?b=c#d", "q\"", "b\\", "caf\xC3\xA9",
                                      "\xF0\x9F\x98\x80", "\xED\xB0\x80", "\xC0\x80", "\xFF"};
    for (int byte = 0; byte < 256; ++byte) texts.push_back("a" + std::string(1, static_cast<char>(byte)) + "z");
    for (const std::string& text : texts) {
        std::string ours, shared;
        write_json_string(ours, text);
        json_append_string(shared, text);
        EXPECT_EQ(ours, shared) << text;
    }
}

}  // namespace
}  // namespace tarven
