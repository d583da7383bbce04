/*
 * Tests catalog_json, which renders the catalogue as one JSON object: an apps array of the nine
 * table rows, followed by an agent entry and a self entry, all with the same fields in the same
 * order. Without a manifest, every entry carries only facts from the table. With a manifest, brand
 * rows take their file name, size and version from their own block, and the minecraft version is
 * read from the file name. build_catalog_entries sets the row order and moves retired brands
 * behind the others. The last test parses a real manifest and has Python re-serialise the output
 * to confirm it is valid JSON.
 */
#include "catalog/catalog_json.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/row_facts.hpp"
#include "manifest/reader.hpp"
#include "tests/changelog/python_json.hpp"

namespace tarven {
namespace {

// The entry of a row as it reads when nothing is known from a manifest.
std::string plain_entry(const std::string& id, const std::string& name, const std::string& kind,
                        const std::string& brand_block, bool installable, bool third_party,
                        const std::string& native_name = "null", const std::string& site = "null") {
    // Fields come in a fixed order, with retired false, file_name and version null and file_size
    // 0. native_name and site are passed as raw JSON, so their default is the literal null and
    // quoted values must bring their own quotes.
    return R"({"id":")" + id + R"(","name":")" + name + R"(","kind":")" + kind + R"(","brand_block":)" + brand_block +
           R"(,"installable":)" + (installable ? "true" : "false") + R"(,"third_party":)" +
           (third_party ? "true" : "false") + R"(,"retired":false,"native_name":)" + native_name + R"(,"site":)" + site +
           R"(,"file_name":null,"file_size":0,"version":null,"minecraft_version":null})";
}

// The kind numbers set here do not appear in any expected entry, so the rendered JSON does not
// carry them.
BrandInfo brand(std::int32_t kind, std::string block, std::string latest, std::string file_name, std::int64_t size) {
    BrandInfo info;
    info.kind = kind;
    info.block = std::move(block);
    info.latest = std::move(latest);
    info.file_name = std::move(file_name);
    info.file_size = size;
    return info;
}

// A manifest in which vobble is being retired, zenth's block was dropped and
// plumet's size is negative.
Manifest manifest_with_retired_vobble() {
    Manifest manifest;
    // pack.latest becomes the varro row's version, the launcher's latest becomes the self entry's
    // version, and the agent's latest becomes the agent entry's version.
    manifest.pack.latest = "6.2.0";
    manifest.launcher = LauncherRelease{};
    manifest.launcher->latest = "6.2.1";
    // The agent's file name and size do not reach its entry: the expected agent entry keeps
    // file_name null and file_size 0.
    manifest.agent = AgentRelease{"5.0.3", "https://u.example/agent.zip", "agent.zip", 10, "ab"};
    manifest.tamsel = TamselRelease{};
    manifest.tamsel->latest = "1.4.0";
    manifest.tamsel->file_name = "tamsel-1.4.0+mc1.21.4.jar";
    manifest.tamsel->file_size = 1234;
    // With no block keyed zenth, that row renders as a plain entry; plumet's negative size renders
    // as file_size 0.
    manifest.brands = {
        brand(0, "plumet", "2.0", "plumet-2.0.zip", -5),
        brand(2, "quorine", "3.0.0", "quorine-3.0.0+mc1.20.zip", 77),
        brand(3, "fennick", "1.0", "fennick-1.0+MC1.21.jar", 9),
        brand(4, "merrin", "2.0.1", "merrin-2.0.1+mc1.21.4.jar", 4096),
        brand(5, "vobble", "1.1", "vobble-1.1+mc1.20.1.jar", 512),
    };
    // Index 4 is the vobble block; giving it RetiredInfo is what sets retired to true and moves
    // its row.
    manifest.brands[4].retired = RetiredInfo{{2026, 12, 1}, {2027, 3, 1}, "https://u.example/vobble-retired"};
    return manifest;
}

const std::string kQuorineNative = R"("\u30af\u30aa\u30ea\u30f3")";
const std::string kFennickNative = R"("\u30d5\u30a7\u30cb\u30c3\u30af")";
const std::string kNivlenNative = R"("\u30cb\u30f4\u30ec\u30f3")";
// The site is the maker site origin with the row's key as its path, written as a quoted JSON
// string.
const std::string kNivlenSite = "\"" + std::string(kMakerSiteOrigin) + "/nivlen/\"";

TEST(CatalogJson, WithoutAManifestListsTheTableWithNothingFromAManifest) {
    const std::string json = catalog_json(nullptr);
    // One entry is checked in full before the whole text, so a mismatch in the row's shape shows
    // up on its own.
    EXPECT_NE(json.find(R"({"id":"merrin","name":"Merrin","kind":"BRAND","brand_block":"merrin","installable":true,)"
                        R"("third_party":false,"retired":false,"native_name":null,"site":null,"file_name":null,)"
                        R"("file_size":0,"version":null,"minecraft_version":null})"),
              std::string::npos);
    // Rows keep table order and only vobble is third party. Native names appear for quorine,
    // fennick and nivlen, and only nivlen has a site. Nivlen, varro, agent and self are the
    // entries that are not installable.
    const std::string expected =
        R"({"apps":[)" + plain_entry("merrin", "Merrin", "BRAND", R"("merrin")", true, false) + "," +
        plain_entry("vobble", "Vobble!", "BRAND", R"("vobble")", true, true) + "," +
        plain_entry("zenth", "ZENTH", "BRAND", R"("zenth")", true, false) + "," +
        plain_entry("quorine", "QUORINE", "BRAND", R"("quorine")", true, false, kQuorineNative) + "," +
        plain_entry("plumet", "Plumet", "BRAND", R"("plumet")", true, false) + "," +
        plain_entry("fennick", "Fennick", "BRAND", R"("fennick")", true, false, kFennickNative) + "," +
        plain_entry("nivlen", "Nivlen", "ON_SITE", "null", false, false, kNivlenNative, kNivlenSite) + "," +
        plain_entry("tamsel", "Tamsel", "TAMSEL", "null", true, false) + "," +
        plain_entry("varro", "Varro", "RETIRED", "null", false, false) + R"(],"agent":)" +
        plain_entry("tarven-agent", "Pelmont Agent", "AGENT", "null", false, false) + R"(,"self":)" +
        plain_entry("tarven", "Pelmont Store", "SELF", "null", false, false) + "}";
    EXPECT_EQ(json, expected);
}

TEST(CatalogJson, WithAManifestRetiredBrandsMoveBehindTheOthers) {
    const Manifest manifest = manifest_with_retired_vobble();
    std::vector<std::string_view> order;
    for (const BuiltinBrand& row : build_catalog_entries(&manifest)) order.push_back(row.key);
    // Vobble is retired in this manifest, so it moves from second place to just before varro; the
    // other rows keep table order.
    EXPECT_EQ(order, (std::vector<std::string_view>{"merrin", "zenth", "quorine", "plumet", "fennick", "nivlen", "tamsel",
                                                    "vobble", "varro"}));
}

TEST(CatalogJson, WithAManifestEachRowTakesItsOwnFacts) {
    const Manifest manifest = manifest_with_retired_vobble();
    const std::string json = catalog_json(&manifest);
    // merrin's version is its block's latest, and its minecraft version is read from the +mc part
    // of its file name. tamsel takes all four file facts from manifest.tamsel. varro, agent and
    // self each gain only a version.
    const std::string expected =
        R"({"apps":[)"
        R"({"id":"merrin","name":"Merrin","kind":"BRAND","brand_block":"merrin","installable":true,"third_party":false,)"
        R"("retired":false,"native_name":null,"site":null,"file_name":"merrin-2.0.1+mc1.21.4.jar","file_size":4096,)"
        R"("version":"2.0.1","minecraft_version":"1.21.4"},)" +
        plain_entry("zenth", "ZENTH", "BRAND", R"("zenth")", true, false) + "," +
        R"({"id":"quorine","name":"QUORINE","kind":"BRAND","brand_block":"quorine","installable":true,)"
        R"("third_party":false,"retired":false,"native_name":)" + kQuorineNative +
        R"(,"site":null,"file_name":"quorine-3.0.0+mc1.20.zip","file_size":77,"version":"3.0.0","minecraft_version":"1.20"},)"
        R"({"id":"plumet","name":"Plumet","kind":"BRAND","brand_block":"plumet","installable":true,"third_party":false,)"
        R"("retired":false,"native_name":null,"site":null,"file_name":"plumet-2.0.zip","file_size":0,"version":"2.0",)"
        R"("minecraft_version":null},)"
        R"({"id":"fennick","name":"Fennick","kind":"BRAND","brand_block":"fennick","installable":true,)"
        R"("third_party":false,"retired":false,"native_name":)" + kFennickNative +
        R"(,"site":null,"file_name":"fennick-1.0+MC1.21.jar","file_size":9,"version":"1.0","minecraft_version":null},)" +
        plain_entry("nivlen", "Nivlen", "ON_SITE", "null", false, false, kNivlenNative, kNivlenSite) + "," +
        R"({"id":"tamsel","name":"Tamsel","kind":"TAMSEL","brand_block":null,"installable":true,"third_party":false,)"
        R"("retired":false,"native_name":null,"site":null,"file_name":"tamsel-1.4.0+mc1.21.4.jar","file_size":1234,)"
        R"("version":"1.4.0","minecraft_version":"1.21.4"},)"
        R"({"id":"vobble","name":"Vobble!","kind":"BRAND","brand_block":"vobble","installable":true,"third_party":true,)"
        R"("retired":true,"native_name":null,"site":null,"file_name":"vobble-1.1+mc1.20.1.jar","file_size":512,)"
        R"("version":"1.1","minecraft_version":"1.20.1"},)"
        R"({"id":"varro","name":"Varro","kind":"RETIRED","brand_block":null,"installable":false,"third_party":false,)"
        R"("retired":false,"native_name":null,"site":null,"file_name":null,"file_size":0,"version":"6.2.0",)"
        R"("minecraft_version":null}],)"
        R"("agent":{"id":"tarven-agent","name":"Pelmont Agent","kind":"AGENT","brand_block":null,"installable":false,)"
        R"("third_party":false,"retired":false,"native_name":null,"site":null,"file_name":null,"file_size":0,)"
        R"("version":"5.0.3","minecraft_version":null},)"
        R"("self":{"id":"tarven","name":"Pelmont Store","kind":"SELF","brand_block":null,"installable":false,)"
        R"("third_party":false,"retired":false,"native_name":null,"site":null,"file_name":null,"file_size":0,)"
        R"("version":"6.2.1","minecraft_version":null}})";
    // plumet's file name has no +mc part and fennick's has +MC in upper case, so both have a null
    // minecraft_version.
    EXPECT_EQ(json, expected);
}

TEST(CatalogJson, MissingBlocksLeaveTheirRowsEmpty) {
    // Only pack.latest is set and the brand, tamsel, launcher and agent data stay unset, so varro
    // is the only row that gains anything.
    Manifest manifest;
    manifest.pack.latest = "6.2.0";
    const std::string json = catalog_json(&manifest);
    EXPECT_NE(json.find(R"({"id":"varro","name":"Varro","kind":"RETIRED","brand_block":null,"installable":false,)"
                        R"("third_party":false,"retired":false,"native_name":null,"site":null,"file_name":null,)"
                        R"("file_size":0,"version":"6.2.0","minecraft_version":null}],"agent":)"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(plain_entry("tamsel", "Tamsel", "TAMSEL", "null", true, false)), std::string::npos);
    EXPECT_NE(json.find(plain_entry("tarven-agent", "Pelmont Agent", "AGENT", "null", false, false)), std::string::npos);
    EXPECT_NE(json.find(plain_entry("tarven", "Pelmont Store", "SELF", "null", false, false)), std::string::npos);
    // starts_with confirms that merrin still comes first and renders plain when it has no block.
    EXPECT_TRUE(json.starts_with(R"({"apps":[)" + plain_entry("merrin", "Merrin", "BRAND", R"("merrin")", true, false)));
}

std::string read_file(const std::string& path) {
    // A file that cannot be opened, or an empty one, gives an empty string, which the test asserts
    // against before parsing.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The catalogue of a manifest as the reader gives it: every brand row shows
// its block's version, and Python reads the whole text back unchanged.
TEST(CatalogJson, ARealManifestGivesValidAsciiJson) {
    const std::string bytes = read_file(std::string(TARVEN_SOURCE_DIR) + "/core/tests/manifest/data/valid_manifest.json");
    ASSERT_FALSE(bytes.empty());
    const Manifest manifest = parse_manifest(bytes);
    const std::string json = catalog_json(&manifest);
    // Only manifest blocks that name a BRAND row are checked; blocks that name another kind of
    // row, or no row, are skipped.
    for (const BrandInfo& entry : manifest.brands) {
        const BuiltinBrand* row = find_catalog_row(entry.block);
        if (row == nullptr || row->kind != CatalogKind::BRAND) continue;
        EXPECT_EQ(catalog_row_version(*row, &manifest), entry.latest) << entry.block;
    }
    // The third text is a second render of the same manifest, so the expected list also checks
    // that it matches the first render byte for byte.
    const auto redumped = test::python_redump({json, catalog_json(nullptr), catalog_json(&manifest)});
    if (!redumped) GTEST_SKIP() << "python3 is not installed; the JSON check needs it";
    EXPECT_EQ(*redumped, (std::vector<std::string>{json, catalog_json(nullptr), json}));
}

}  // namespace
}  // namespace tarven
