// Optional blocks fail alone: starting from one valid, realistic manifest,
// each mutation of one field drops exactly the block it touches, adds exactly
// one warning, and leaves every other block's parsed values as they were.
#include <gtest/gtest.h>

#include <algorithm>

#include "manifest/brand_table.hpp"
#include "manifest/reader.hpp"
#include "manifest/writer.hpp"
#include "manifest_test_support.hpp"

namespace tarven {
namespace {

using test::mutated;
using test::valid_manifest_text;

// The blocks a mutation can drop; brand stands for any of the seven brand blocks, told apart by
// Mutation::kind.
enum class Block { brand, agent, plexor, difficulty_lock, spawn_lock, creatures, fabric_api };

// One edit to the fixture and its expected outcome: the block that must disappear and the single
// exact warning it must cause.
struct Mutation {
    std::string path;
    std::optional<std::string> value;  // JSON text; none removes the member
    Block block;
    std::int32_t kind;                 // the brand kind, for Block::brand
    std::string warning;
};

// Parsed once and cached. Every expectation starts from this result, which the baseline test
// requires to be warning-free.
const Manifest& baseline() {
    static const Manifest manifest = parse_manifest(valid_manifest_text());
    return manifest;
}

// The baseline with one block gone and the mutation's warning added.
Manifest expected_after(const Mutation& mutation) {
    // Copies the baseline, then removes what the mutation should drop. That is the brand of the
    // matching kind, the named optional block, or, for creatures, the manifest list replaced by
    // the bundled one.
    Manifest expected = baseline();
    switch (mutation.block) {
        case Block::brand:
            std::erase_if(expected.brands, [&](const BrandInfo& brand) { return brand.kind == mutation.kind; });
            break;
        case Block::agent: expected.agent.reset(); break;
        case Block::plexor: expected.plexor.reset(); break;
        case Block::difficulty_lock: expected.difficulty_lock.reset(); break;
        case Block::spawn_lock: expected.spawn_lock.reset(); break;
        case Block::creatures: expected.creatures = builtin_creatures(); break;
        case Block::fabric_api: expected.fabric_api.reset(); break;
    }
    // Assigns rather than appends, because the baseline has no warnings and exactly one is
    // expected.
    expected.warnings = {mutation.warning};
    return expected;
}

void expect_only_block_dropped(const Mutation& mutation) {
    // Traces the path and the new JSON, or "(removed)", so a failure inside a long table names its
    // row.
    SCOPED_TRACE(mutation.path + " = " + mutation.value.value_or("(removed)"));
    Manifest parsed;
    // parse_manifest throws ManifestError when it refuses the whole document. No single-block
    // mutation may cause that, so a throw fails the test and ends this check.
    try {
        parsed = parse_manifest(mutated(valid_manifest_text(), mutation.path, mutation.value));
    } catch (const ManifestError& refusal) {
        FAIL() << "refused: " << refusal.what();
    }
    ASSERT_EQ(parsed.warnings.size(), 1u);
    EXPECT_EQ(parsed.warnings[0], mutation.warning);
    // The writer with sources shows every parsed value of every block.
    EXPECT_EQ(manifest_to_json(parsed, true), manifest_to_json(expected_after(mutation), true));
}

// Builds the shared opening of a brand warning from the table row. For fennick it gives "The
// manifest's fennick block could not be used, so Fennick is treated as not published: ".
std::string brand_opening(const BrandBlockSpec& row) {
    return "The manifest's " + std::string(row.key) + " block could not be used, so " + std::string(row.display) +
           " is treated as not published: ";
}

// Openings of the non-brand warnings, with the reason appended after the colon. Some reasons end
// in a full stop and others do not, so each expectation spells out its own ending.
const std::string kAgentOpening = "The manifest's agent block could not be used, so the Tarven agent is not offered: ";
const std::string kPlexorOpening = "The manifest's plexor block could not be used, so Plexor is not offered: ";
const std::string kDifficultyOpening = "The manifest's difficulty_lock could not be used, so no difficulty is held: ";
const std::string kSpawnOpening = "The manifest's spawn_lock could not be used, so no creature is held: ";
const std::string kFabricOpening =
    "The manifest's fabric_api block could not be used, so Pelmont Store has no Fabric API to download: ";

// Reader wording for an absent or wrongly typed required field; string fields and numeric fields
// use different sentences.
std::string missing(std::string_view path) { return "Manifest is missing required field '" + std::string(path) + "'"; }
std::string missing_number(std::string_view path) {
    return "Manifest is missing required numeric field '" + std::string(path) + "'";
}

// The fixture must parse with no warning and every block present, so any later difference comes
// from the mutation alone.
TEST(ManifestBaseline, ReadsEveryBlockOfTheRealisticManifest) {
    const Manifest& manifest = baseline();
    EXPECT_TRUE(manifest.warnings.empty());
    ASSERT_EQ(manifest.brands.size(), 7u);
    // Brands come back in kind order, so brands[k] is the brand of kind k here.
    for (std::int32_t kind = 0; kind < 7; ++kind) EXPECT_EQ(manifest.brands[kind].kind, kind);
    EXPECT_EQ(manifest.find_brand_entry(6), &manifest.brands[6]);
    // Kinds outside 0 to 6 give null instead of indexing past the list.
    EXPECT_EQ(manifest.find_brand_entry(7), nullptr);
    EXPECT_EQ(manifest.find_brand_entry(-1), nullptr);
    EXPECT_TRUE(manifest.agent && manifest.plexor && manifest.difficulty_lock && manifest.spawn_lock &&
                manifest.fabric_api);
    EXPECT_EQ(manifest.difficulty_lock->level, "ultra");
    ASSERT_EQ(manifest.creatures.size(), 3u);
    EXPECT_EQ(manifest.creatures[0].id, "glacier_wolf");

    const BrandInfo& fennick = manifest.brands[3];  // single jar, no "jars" member
    // A single-jar brand without a jars member still gets one jar. Its path is built from mods/
    // and the file name, and it takes the block's sha256.
    ASSERT_EQ(fennick.jars.size(), 1u);
    EXPECT_EQ(fennick.jars[0].path, "mods/fennick-5.0.1.jar");
    EXPECT_EQ(fennick.jars[0].version, "5.0.1");
    EXPECT_EQ(fennick.jars[0].sha256, fennick.sha256);
    // Brand hashes come out upper-case as expected here, while the fabric_api hash is lower-cased
    // (see AreNormalisedAsTheBlocksSay).
    EXPECT_EQ(manifest.brands[1].sha256, "F770D1429CDD57C4E903E3665F0F19FCECBE837AAC351282167882F5EB1FFCEA");
    EXPECT_EQ(manifest.brands[5].sha512->substr(0, 8), "da7f551f");
    EXPECT_EQ(manifest.brands[5].hosted_by_tarven, false);
    EXPECT_EQ(manifest.brands[6].mod_id, "tamsel");
    // quorine's retired block is parsed into dates, so remove_after exposes its month.
    ASSERT_TRUE(manifest.brands[2].retired.has_value());
    EXPECT_EQ(manifest.brands[2].retired->remove_after.month, 3);
}

// Builds the mutations by rule rather than by hand. Each brand's required fields are removed or
// set to the number 7, and file_size is removed or made fractional. Jar fields, agent, plexor,
// both locks and fabric_api follow.
TEST(ManifestMutations, EveryRequiredFieldMissingOrMistypedDropsItsBlockAlone) {
    std::vector<Mutation> mutations;
    for (const BrandBlockSpec& row : manifest_brand_table()) {
        // Kind 6 is tamsel, whose entry follows its release block and drops without a warning (see
        // ManifestTamselEntry), so there is no warning to compare here.
        if (row.kind == 6) continue;
        const std::string key(row.key);
        for (const char* field : {"mod_id", "latest", "download_url", "file_name", "sha256"}) {
            const std::string path = key + "." + field;
            const std::string reason = brand_opening(row) + missing(path) + ".";
            mutations.push_back({path, std::nullopt, Block::brand, row.kind, reason});
            // A number where a string belongs reads the same as a missing field, so both mutations
            // share one reason.
            mutations.push_back({path, "7", Block::brand, row.kind, reason});
        }
        const std::string size_path = key + ".file_size";
        mutations.push_back({size_path, std::nullopt, Block::brand, row.kind,
                             brand_opening(row) + missing_number(size_path) + "."});
        // A fractional size is a distinct error, being present and numeric but not whole, and the
        // reason quotes 1.5 back.
        mutations.push_back({size_path, "1.5", Block::brand, row.kind,
                             brand_opening(row) + "Manifest field '" + size_path + "' must be a whole number (was 1.5)."});
    }
    // Pairs each brand with one of its jar keys; plumet's jar key differs from the brand key.
    for (const auto& [key, jar] : {std::pair{"plumet", "plumet_ui"}, {"zenth", "zenth"}, {"quorine", "quorine"},
                                   {"merrin", "merrin"}}) {
        const BrandBlockSpec& row = *manifest_brand_by_key(key);
        const std::string prefix = std::string(key) + ".jars." + jar + ".";
        for (const char* field : {"path", "version", "sha256"}) {
            mutations.push_back({prefix + field, std::nullopt, Block::brand, row.kind,
                                 brand_opening(row) + missing(prefix + field) + "."});
        }
        // A file size given as the string "1" counts as missing, not as a type error, so it gets
        // the missing-number wording.
        mutations.push_back({prefix + "file_size", "\"1\"", Block::brand, row.kind,
                             brand_opening(row) + missing_number(prefix + "file_size") + "."});
    }
    for (const char* field : {"latest", "download_url", "file_name", "sha256"}) {
        const std::string path = std::string("agent.") + field;
        mutations.push_back({path, std::nullopt, Block::agent, 0, kAgentOpening + missing(path)});
        // A one-space string counts as missing, so the agent treats blank strings as absent; agent
        // reasons have no closing full stop.
        mutations.push_back({path, "\" \"", Block::agent, 0, kAgentOpening + missing(path)});
    }
    mutations.push_back({"agent.file_size", std::nullopt, Block::agent, 0,
                         kAgentOpening + missing_number("agent.file_size")});
    for (const char* field : {"mod_id", "latest", "download_url", "file_name", "sha256"}) {
        const std::string path = std::string("plexor.") + field;
        // An array in a string field is also reported as missing.
        mutations.push_back({path, "[]", Block::plexor, 0, kPlexorOpening + missing(path)});
    }
    // JSON null where a number belongs reads as missing.
    mutations.push_back({"plexor.file_size", "null", Block::plexor, 0,
                         kPlexorOpening + missing_number("plexor.file_size")});
    for (const char* field : {"level", "from", "until"}) {
        // Removing any of the three lock fields gives one shared sentence that does not name the
        // field.
        mutations.push_back({std::string("difficulty_lock.") + field, std::nullopt, Block::difficulty_lock, 0,
                             kDifficultyOpening + "level, from and until must be strings"});
    }
    for (const char* field : {"model", "from", "until"}) {
        mutations.push_back({std::string("spawn_lock.") + field, "1", Block::spawn_lock, 0,
                             kSpawnOpening + "model, from and until must be strings"});
    }
    for (const char* field : {"mod_id", "latest", "download_url", "file_name", "sha256"}) {
        const std::string path = std::string("fabric_api.") + field;
        mutations.push_back({path, std::nullopt, Block::fabric_api, 0, kFabricOpening + missing(path) + "."});
    }
    mutations.push_back({"fabric_api.file_size", "\"5\"", Block::fabric_api, 0,
                         kFabricOpening + missing_number("fabric_api.file_size") + "."});
    // Each mutation parses its own edited copy of the fixture, so one failing row does not hide
    // another.
    for (const Mutation& mutation : mutations) expect_only_block_dropped(mutation);
}

TEST(ManifestMutations, BrokenRulesDropTheirBlockWithTheExactSentence) {
    const BrandBlockSpec& plumet = *manifest_brand_by_key("plumet");
    const BrandBlockSpec& zenth = *manifest_brand_by_key("zenth");
    const BrandBlockSpec& quorine = *manifest_brand_by_key("quorine");
    const BrandBlockSpec& fennick = *manifest_brand_by_key("fennick");
    const BrandBlockSpec& merrin = *manifest_brand_by_key("merrin");
    const BrandBlockSpec& vobble = *manifest_brand_by_key("vobble");
    // Wraps a brand mutation: the row supplies the kind and the opening, and reason is only the
    // tail after the colon.
    const auto brand = [](const BrandBlockSpec& row, std::string path, std::string value, std::string reason) {
        return Mutation{std::move(path), std::move(value), Block::brand, row.kind, brand_opening(row) + reason};
    };
    // Named here because the reader's path-rule and version-mismatch sentences contain it.
    const std::string em_dash = "\xE2\x80\x94";
    // The shared tail of every jar path refusal; the refused path follows in quotes, closed by
    // "').".
    const std::string path_rule = ".path must be mods/<file name>.jar " + em_dash +
                                  " one folder deep, with no '..', separators or drive letters (was ";
    // A few rows need explaining. A blank jar key " " is inserted as a new member and refused.
    // fennick's "my mod.jar" passes the file name check, but the jar path built from it then
    // fails. A blank fennick.mod_id becomes a blank jar key. zenth and agent want .zip file names
    // while fennick, merrin and plexor want .jar. An agent.sha256 with a leading space is refused,
    // whereas fabric_api trims its hash.
    const std::vector<Mutation> mutations = {
        brand(zenth, "zenth", "\"x\"", "Manifest field 'zenth' must be an object when present."),
        brand(plumet, "plumet.jars", "\"x\"", "Manifest is missing required object field 'plumet.jars'."),
        brand(plumet, "plumet.jars", "{}", "the jars of this block must list at least one jar."),
        {"zenth.jars", std::nullopt, Block::brand, 1,
         brand_opening(zenth) + "Manifest is missing required object field 'zenth.jars'."},
        brand(plumet, "plumet.jars.plumet_ui", "5", "Manifest field 'plumet.jars.plumet_ui' must be an object."),
        brand(plumet, "plumet.jars.plumet_ui.path", "\"mods/sub/x.jar\"",
              "plumet.jars.plumet_ui" + path_rule + "'mods/sub/x.jar')."),
        brand(plumet, "plumet.jars.plumet_ui.path", "\"mods/C:x.jar\"",
              "plumet.jars.plumet_ui" + path_rule + "'mods/C:x.jar')."),
        brand(plumet, "plumet.jars. ",
              R"({"path":"mods/blank.jar","version":"1","file_size":1,"sha256":")" + std::string(64, '0') + "\"}",
              "plumet.jars key must not be blank."),
        brand(plumet, "plumet.jars.plumet_ui.version", "\"\\u3000\"",
              "plumet.jars.plumet_ui.version must not be blank."),
        brand(plumet, "plumet.jars.plumet.file_size", "-1", "plumet.jars.plumet.file_size must not be negative (was -1)."),
        brand(plumet, "plumet.jars.plumet.sha256", "\"abc \"",
              "plumet.jars.plumet.sha256 must be a 64-character hex SHA-256 (was 'abc ')."),
        brand(zenth, "zenth.jars.zenth_net.path", "\"mods/ZENTH-1.9.4.jar\"",
              "the jars of this block lists the file name ZENTH-1.9.4.jar more than once."),
        brand(zenth, "zenth.jars.ZENTH",
              R"({"path":"mods/other.jar","version":"1","file_size":1,"sha256":")" + std::string(64, '0') + "\"}",
              "the jars of this block lists mod id ZENTH more than once."),
        brand(plumet, "plumet.mod_id", "\"plumet_core\"",
              "plumet.mod_id is plumet_core, but plumet.jars has no entry for it, so there is no jar of its own to "
              "install."),
        brand(plumet, "plumet.latest", "\" 3.1.1 \"",
              "plumet.latest is 3.1.1, but the jar listed for plumet is version 3.1.0 " + em_dash +
                  " the installed mod would never match the version it is compared against."),
        brand(quorine, "quorine.retired.remove_after", "\"2026-11-30\"",
              "quorine: retired.remove_after (2026-11-30) is before retired.date (2026-12-01)."),
        brand(quorine, "quorine.retired.notice_url", "\"http://updates.example.net/n\"",
              "quorine: retired.notice_url must be an absolute https:// address."),
        brand(quorine, "quorine.retired", "[]", "Manifest field 'quorine.retired' must be an object when present."),
        brand(quorine, "quorine.retired.date", "\" 2026-02-29 \"",
              "quorine.retired.date must be an ISO date such as 2026-10-16 (was ' 2026-02-29 ')."),
        brand(fennick, "fennick.file_name", "\"fennick.zip\"",
              "fennick.file_name must be a plain .jar file name (was 'fennick.zip')."),
        // Plain enough for the name check, not for the stricter jar path built from it.
        brand(fennick, "fennick.file_name", "\"my mod.jar\"", "fennick.jars.fennick" + path_rule + "'mods/my mod.jar')."),
        brand(fennick, "fennick.mod_id", "\"  \"", "fennick.jars key must not be blank."),
        brand(zenth, "zenth.file_name", "\"zenth.jar\"", "zenth.file_name must be a plain .zip file name (was 'zenth.jar')."),
        brand(zenth, "zenth.file_name", "\"a/zenth.zip\"",
              "zenth.file_name must be a plain .zip file name (was 'a/zenth.zip')."),
        brand(merrin, "merrin.file_name", "\"merrin.zip\"",
              "merrin.file_name must be a plain .jar file name (was 'merrin.zip')."),
        brand(vobble, "vobble.download_url", "\"http://cdn.example.org/v.jar\"",
              "vobble.download_url must be an absolute https:// address (was 'http://cdn.example.org/v.jar')."),
        brand(vobble, "vobble.sha512", "\"abc\"",
              "vobble.sha512 must be a 128-character hex SHA-512 when present (was 'abc')."),
        brand(vobble, "vobble.sha512", "false", "Manifest field 'vobble.sha512' must be a string when present."),
        brand(plumet, "plumet.sha256", "\" xyz\"", "plumet.sha256 must be a 64-character hex SHA-256 (was ' xyz')."),
        brand(plumet, "plumet.file_size", "-5", "plumet.file_size must not be negative (was -5)."),

        {"agent.file_name", "\"agent.jar\"", Block::agent, 0,
         kAgentOpening + "agent.file_name must be a plain .zip file name"},
        {"agent.download_url", "\" ftp://x/a.zip\"", Block::agent, 0,
         kAgentOpening + "agent.download_url must be an absolute https:// address"},
        {"agent.sha256", "\" " + std::string(64, 'a') + "\"", Block::agent, 0,
         kAgentOpening + "Manifest field 'agent.sha256' is not a valid 64-character hex SHA-256 string:  " +
             std::string(64, 'a')},
        {"agent.file_size", "-2", Block::agent, 0,
         kAgentOpening + "Manifest field 'agent.file_size' must not be negative (was -2)"},
        {"plexor.file_name", "\".hidden.jar\"", Block::plexor, 0,
         kPlexorOpening + "plexor.file_name must be a plain .jar file name"},
        {"plexor.download_url", "\"https://\"", Block::plexor, 0,
         kPlexorOpening + "plexor.download_url must be an absolute https:// address"},
        {"difficulty_lock.level", "\"extreme\"", Block::difficulty_lock, 0,
         kDifficultyOpening + "difficulty_lock.level must be a strength tier such as pro (was extreme)"},
        {"difficulty_lock.until", "\"2026-12-20\"", Block::difficulty_lock, 0,
         kDifficultyOpening + "difficulty_lock.from must be before until (2026-12-20, 2026-12-20)"},
        {"difficulty_lock.from", "\"2026/12/20\"", Block::difficulty_lock, 0,
         kDifficultyOpening + "from and until must be YYYY-MM-DD dates"},
        {"difficulty_lock", "[]", Block::difficulty_lock, 0, kDifficultyOpening + "it is not an object"},
        {"spawn_lock", "5", Block::spawn_lock, 0, kSpawnOpening + "it is not an object"},
        {"spawn_lock.model", "\"nivlen\"", Block::spawn_lock, 0,
         kSpawnOpening + "spawn_lock.model must be \"merrin\" (was nivlen)"},
        {"merrin.creatures", "{}", Block::creatures, 0,
         "The manifest's merrin.creatures could not be used, so the bundled creature list is shown."},
        {"merrin.creatures", "[]", Block::creatures, 0,
         "The manifest's merrin.creatures held no usable creature, so the bundled creature list is shown."},
        {"fabric_api", "[]", Block::fabric_api, 0,
         kFabricOpening + "Manifest field 'fabric_api' must be an object when present."},
        {"fabric_api.mod_id", "\"Fabric-API\"", Block::fabric_api, 0,
         kFabricOpening + "fabric_api.mod_id must be \"fabric-api\" (was Fabric-API)."},
        {"fabric_api.mod_id", "\"\"", Block::fabric_api, 0,
         kFabricOpening + "fabric_api.mod_id must be \"fabric-api\" (was )."},
        {"fabric_api.latest", "\"\\t\"", Block::fabric_api, 0, kFabricOpening + "fabric_api.latest must not be blank."},
        {"fabric_api.file_size", "0", Block::fabric_api, 0,
         kFabricOpening + "fabric_api.file_size must be above zero (was 0)."},
        {"fabric_api.file_size", "1.5", Block::fabric_api, 0,
         kFabricOpening + "Manifest field 'fabric_api.file_size' must be a whole number (was 1.5)."},
        {"fabric_api.sha512", "5", Block::fabric_api, 0,
         kFabricOpening + "Manifest field 'fabric_api.sha512' must be a string when present."},
        {"fabric_api.sha512", "\"" + std::string(127, 'a') + "\"", Block::fabric_api, 0,
         kFabricOpening + "fabric_api.sha512 must be a 128-character hex SHA-512 when present (was '" +
             std::string(127, 'a') + "')."},
        {"fabric_api.file_name", "\"../fabric.jar\"", Block::fabric_api, 0,
         kFabricOpening + "fabric_api.file_name must be a plain .jar file name (was '../fabric.jar')."},
        {"fabric_api.download_url", "\"http://x\"", Block::fabric_api, 0,
         kFabricOpening + "fabric_api.download_url must be an absolute https:// address (was 'http://x')."},
        {"fabric_api.sha256", "\"zz\"", Block::fabric_api, 0,
         kFabricOpening + "fabric_api.sha256 must be a 64-character hex SHA-256 (was 'zz')."},
    };
    for (const Mutation& mutation : mutations) expect_only_block_dropped(mutation);
}

// A block that is not an object at all ends its sentence with a full stop and gives no reason.
// Brand, lock and fabric_api blocks instead state why.
TEST(ManifestMutations, NonObjectAgentAndPlexorGetTheSentenceWithoutAReason) {
    expect_only_block_dropped({"agent", "[]", Block::agent, 0,
                               "The manifest's agent block could not be used, so the Tarven agent is not offered."});
    expect_only_block_dropped(
        {"plexor", "\"x\"", Block::plexor, 0, "The manifest's plexor block could not be used, so Plexor is not offered."});
}

TEST(ManifestMutations, WarningsFollowReadingOrder) {
    std::string text = valid_manifest_text();
    // Broken in the reverse of reading order, to show the order is the reader's.
    for (const char* path : {"fabric_api", "spawn_lock", "difficulty_lock", "plexor", "agent", "vobble", "plumet"}) {
        text = mutated(text, path, "[]");
    }
    // [7] gives two warnings, one for the skipped number and then one for the empty list. They
    // fall between spawn_lock and fabric_api, placing the creature read there.
    text = mutated(text, "merrin.creatures", "[7]");
    const Manifest manifest = parse_manifest(text);
    const std::vector<std::string_view> openings = {
        "The manifest's plumet block could not be used",  "The manifest's vobble block could not be used",
        "The manifest's agent block could not be used",   "The manifest's plexor block could not be used",
        "The manifest's difficulty_lock could not be used", "The manifest's spawn_lock could not be used",
        "A merrin.creatures entry was skipped: an entry needs an id",
        "The manifest's merrin.creatures held no usable creature",
        "The manifest's fabric_api block could not be used",
    };
    ASSERT_EQ(manifest.warnings.size(), openings.size());
    for (std::size_t i = 0; i < openings.size(); ++i) {
        EXPECT_TRUE(manifest.warnings[i].starts_with(openings[i])) << manifest.warnings[i];
    }
    // plumet and vobble were dropped, leaving five of the seven brands.
    EXPECT_EQ(manifest.brands.size(), 5u);
    // The empty creature list falls back to the bundled list.
    EXPECT_EQ(manifest.creatures.size(), builtin_creatures().size());
}

TEST(ManifestTamselEntry, FollowsTheReleaseAndFailsSilently) {
    const std::string base = valid_manifest_text();
    // A release the brand rules refuse: the release stays, the entry goes, no warning.
    const Manifest insecure = parse_manifest(mutated(base, "tamsel.download_url", "\"http://x.example/t.jar\""));
    EXPECT_TRUE(insecure.warnings.empty());
    ASSERT_TRUE(insecure.tamsel.has_value());
    EXPECT_EQ(insecure.tamsel->download_url, "http://x.example/t.jar");
    EXPECT_EQ(insecure.find_brand_entry(6), nullptr);
    EXPECT_EQ(insecure.brands.size(), 6u);

    // An absent, blank or numeric mod_id leaves the release's mod_id empty, and the brand entry
    // falls back to the key tamsel.
    for (const std::optional<std::string_view> mod_id : {std::optional<std::string_view>(), {"\" \""}, {"5"}}) {
        const Manifest manifest = parse_manifest(mutated(base, "tamsel.mod_id", mod_id));
        EXPECT_FALSE(manifest.tamsel->mod_id.has_value());
        ASSERT_NE(manifest.find_brand_entry(6), nullptr);
        EXPECT_EQ(manifest.find_brand_entry(6)->mod_id, "tamsel");
    }
    // A usable mod_id becomes the mod id of the brand entry's jar.
    const Manifest renamed = parse_manifest(mutated(base, "tamsel.mod_id", "\"tamsel_core\""));
    EXPECT_EQ(renamed.find_brand_entry(6)->jars.at(0).mod_id, "tamsel_core");

    // Without a tamsel block there is neither a release nor a brand entry.
    const Manifest absent = parse_manifest(mutated(base, "tamsel", std::nullopt));
    EXPECT_FALSE(absent.tamsel.has_value());
    EXPECT_EQ(absent.find_brand_entry(6), nullptr);
}

TEST(ManifestAcceptedValues, AreNormalisedAsTheBlocksSay) {
    const std::string base = valid_manifest_text();
    const std::string upper_hex(64, 'E');
    // Surrounding spaces are trimmed and the hex lower-cased, so 64 'E's padded with spaces come
    // out as 64 'e's.
    const Manifest fabric = parse_manifest(mutated(base, "fabric_api.sha256", "\" " + upper_hex + " \""));
    EXPECT_EQ(fabric.fabric_api->sha256, std::string(64, 'e'));
    // The agent does not refuse fractional sizes: 12.7 becomes 12 and -0.5 becomes 0, truncating
    // toward zero before the negative check. Brand and fabric_api sizes refuse 1.5 instead.
    EXPECT_EQ(parse_manifest(mutated(base, "agent.file_size", "12.7")).agent->file_size, 12);
    EXPECT_EQ(parse_manifest(mutated(base, "agent.file_size", "-0.5")).agent->file_size, 0);
    // The file name is trimmed but keeps its case; the .JAR extension passes, so the extension
    // check ignores case.
    EXPECT_EQ(parse_manifest(mutated(base, "plexor.file_name", "\" Tool.JAR \"")).plexor->file_name, "Tool.JAR");
    // The model is trimmed and lower-cased before it is compared with merrin.
    EXPECT_EQ(parse_manifest(mutated(base, "spawn_lock.model", "\" MERRIN\"")).spawn_lock->model, "merrin");
    // A remove_after equal to retired.date is allowed; only an earlier day is refused.
    const Manifest same_day = parse_manifest(mutated(base, "quorine.retired.remove_after", "\"2026-12-01\""));
    EXPECT_TRUE(same_day.warnings.empty());
    EXPECT_TRUE(same_day.find_brand_entry(2)->retired.has_value());
    // JSON null for these optional members counts as absent, giving no warning and keeping all
    // seven brands.
    for (const char* member : {"quorine.retired", "vobble.sha512", "fennick.jars"}) {
        const Manifest nulled = parse_manifest(mutated(base, member, "null"));
        EXPECT_TRUE(nulled.warnings.empty()) << member;
        EXPECT_EQ(nulled.brands.size(), 7u) << member;
    }
    // These source members are dropped quietly instead of failing the block: the string "true" is
    // not a boolean, and a blank source becomes absent. license is unaffected.
    const Manifest sources = parse_manifest(mutated(mutated(base, "vobble.hosted_by_tarven", "\"true\""),
                                                    "vobble.source", "\"  \""));
    EXPECT_FALSE(sources.find_brand_entry(5)->hosted_by_tarven.has_value());
    EXPECT_FALSE(sources.find_brand_entry(5)->source.has_value());
    EXPECT_EQ(sources.find_brand_entry(5)->license, "MIT");
    // An upper-case PLUMET mod_id still finds its jar, and a version padded with spaces is stored
    // trimmed, so it still matches latest without a warning.
    const Manifest own_jar = parse_manifest(mutated(mutated(base, "plumet.mod_id", "\"PLUMET\""),
                                                    "plumet.jars.plumet.version", "\" 3.1.0 \""));
    EXPECT_TRUE(own_jar.warnings.empty());
    EXPECT_EQ(own_jar.find_brand_entry(0)->jars[0].version, "3.1.0");
    // An unknown top-level member is ignored whatever its type.
    const Manifest unknown = parse_manifest(mutated(base, "varro", "[1,2]"));
    EXPECT_TRUE(unknown.warnings.empty());
}

TEST(ManifestAcceptedValues, TheLaterOfTwoEqualKeysCounts) {
    std::string text = valid_manifest_text();
    // rfind('}') finds the root's closing brace, so a second vobble member goes last; the reader
    // uses this later one and drops only vobble.
    text.insert(text.rfind('}'), R"(,"vobble":"not a block")");
    const Manifest manifest = parse_manifest(text);
    EXPECT_EQ(manifest.find_brand_entry(5), nullptr);
    ASSERT_EQ(manifest.warnings.size(), 1u);
    EXPECT_EQ(manifest.warnings[0],
              "The manifest's vobble block could not be used, so Vobble! is treated as not published: Manifest field "
              "'vobble' must be an object when present.");
}

TEST(ManifestDifficultyHold, TheTopLevelHoldWinsOverTheOneInsidePlexor) {
    // The fixture's top-level lock has level ultra. This lock is nested inside plexor with level
    // max, and it only counts when the top-level lock is absent or null.
    const std::string inner = R"({"level":"max","from":"2027-01-01","until":"2027-02-01"})";
    const std::string base = mutated(valid_manifest_text(), "plexor.difficulty_lock", inner);
    EXPECT_EQ(parse_manifest(base).difficulty_lock->level, "ultra");
    // A top-level lock that is present but broken is dropped with its warning and does not fall
    // back to the inner one.
    const Manifest broken_top = parse_manifest(mutated(base, "difficulty_lock", "7"));
    EXPECT_FALSE(broken_top.difficulty_lock.has_value());
    EXPECT_EQ(broken_top.warnings.size(), 1u);
    const Manifest inner_only = parse_manifest(mutated(base, "difficulty_lock", "null"));
    EXPECT_EQ(inner_only.difficulty_lock->level, "max");
    // Also when the Plexor block itself is dropped.
    const Manifest plexor_dropped =
        parse_manifest(mutated(mutated(base, "difficulty_lock", std::nullopt), "plexor.sha256", "\"x\""));
    EXPECT_FALSE(plexor_dropped.plexor.has_value());
    EXPECT_EQ(plexor_dropped.difficulty_lock->level, "max");
}

}  // namespace
}  // namespace tarven
