/*
 * Holds the constant built-in recipe table and a process-wide override pointer. recipe_table loads
 * the override once and falls back to the array when the pointer is null. find_recipe searches
 * whichever table is in force at its call. recipe_folder and recipe_target_path derive where a
 * file goes from a row's kind and file name.
 */
#include "recipes/recipe_table.hpp"

#include <algorithm>
#include <array>
#include <atomic>

#include "fs/path.hpp"

namespace tarven {
namespace {

// The digests of the published files have not been recorded yet. Until they
// are, every row carries a digest that no file has, so that a download is
// refused at its check instead of being placed unchecked.
constexpr std::string_view kDigestNotRecorded =
    "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000";

// These are the kind values the rows use. recipe_folder compares kind with a literal 0, which
// matches kMod, and treats every other value as a shader pack.
constexpr std::int32_t kMod = 0;
constexpr std::int32_t kShaderPack = 1;

// Nine rows: two mods, then seven shader packs. file_name keeps characters such as '+', '(' and '
// ' as published, while official_url holds them percent-encoded. Declaring a size above the row
// count would add default rows with an empty id.
constexpr std::array<OptimisationRecipe, 9> kBuiltinRecipes = {{
    {"sodium", "Sodium", kMod, "0.9.2+mc26.3", "sodium-fabric-0.9.2+mc26.3.jar", 1908068, kDigestNotRecorded,
     "https://cdn.modrinth.com/data/sodium/versions/0.9.2%2Bmc26.3/sodium-fabric-0.9.2%2Bmc26.3.jar", true,
     "PolyForm Shield 1.0.0"},
    {"iris", "Iris", kMod, "1.11.7+mc26.3", "iris-fabric-1.11.7+mc26.3.jar", 2850938, kDigestNotRecorded,
     "https://cdn.modrinth.com/data/iris/versions/1.11.7%2Bmc26.3/iris-fabric-1.11.7%2Bmc26.3.jar", true,
     "LGPL-3.0-only"},
    {"complementary-reimagined", "Complementary Reimagined", kShaderPack, "r5.9.3",
     "ComplementaryReimagined_r5.9.3.zip", 553397, kDigestNotRecorded,
     "https://cdn.modrinth.com/data/complementary-reimagined/versions/r5.9.3/ComplementaryReimagined_r5.9.3.zip",
     false, "Complementary License Agreement 1.7"},
    {"complementary-unbound", "Complementary Unbound", kShaderPack, "r5.9.3", "ComplementaryUnbound_r5.9.3.zip",
     553400, kDigestNotRecorded,
     "https://cdn.modrinth.com/data/complementary-unbound/versions/r5.9.3/ComplementaryUnbound_r5.9.3.zip", false,
     "Complementary License Agreement 1.7"},
    {"bsl-shaders", "BSL Shaders", kShaderPack, "10.1.8", "BSL_v10.1.8.zip", 1134153, kDigestNotRecorded,
     "https://cdn.modrinth.com/data/bsl-shaders/versions/10.1.8/BSL_v10.1.8.zip", false, "All Rights Reserved"},
    {"photon-shader", "Photon", kShaderPack, "v1.3b", "photon_v1.3b.zip", 3800987, kDigestNotRecorded,
     "https://cdn.modrinth.com/data/photon-shader/versions/v1.3b/photon_v1.3b.zip", true,
     "Photon Shaders License Agreement"},
    {"solas-shader", "Solas", kShaderPack, "3.8", "Solas Shader V3.8.zip", 1242074, kDigestNotRecorded,
     "https://cdn.modrinth.com/data/solas-shader/versions/3.8/Solas%20Shader%20V3.8.zip", false,
     "All Rights Reserved"},
    {"makeup-ultra-fast-shaders", "MakeUp Ultra Fast", kShaderPack, "9.5g", "MakeUp-UltraFast-9.5g.zip", 405096,
     kDigestNotRecorded,
     "https://cdn.modrinth.com/data/makeup-ultra-fast-shaders/versions/9.5g/MakeUp-UltraFast-9.5g.zip", true,
     "LGPL-3.0-or-later"},
    {"bliss-shader", "Bliss", kShaderPack, "2.1.2", "Bliss_v2.1.2_(Chocapic13_Shaders_edit).zip", 1791406,
     kDigestNotRecorded,
     "https://cdn.modrinth.com/data/bliss-shader/versions/2.1.2/Bliss_v2.1.2_%28Chocapic13_Shaders_edit%29.zip",
     false, "All Rights Reserved"},
}};

// The pointer does not own its table; it points at the caller's vector.
std::atomic<const std::vector<OptimisationRecipe>*> g_override{nullptr};

}  // namespace

std::span<const OptimisationRecipe> recipe_table() {
    // The acquire load pairs with the release store in set_recipe_table_override, so rows written
    // before the pointer was stored are seen whole.
    const std::vector<OptimisationRecipe>* replacement = g_override.load(std::memory_order_acquire);
    // The vector converts to a span over its elements, so a replacement table may hold any number
    // of rows, including none.
    if (replacement != nullptr) return *replacement;
    return kBuiltinRecipes;
}

void set_recipe_table_override(const std::vector<OptimisationRecipe>* table) {
    g_override.store(table, std::memory_order_release);
}

const OptimisationRecipe* find_recipe(std::string_view id) {
    const std::span<const OptimisationRecipe> table = recipe_table();
    // This is a linear search and the first match wins, so a later row with the same id is never
    // returned.
    const auto row = std::find_if(table.begin(), table.end(), [&](const OptimisationRecipe& r) { return r.id == id; });
    // The pointer refers into the table in force and is valid only as long as that table lives.
    return row == table.end() ? nullptr : &*row;
}

std::string_view recipe_folder(const OptimisationRecipe& recipe) {
    // Kind 1, or any other nonzero kind, gives "shaderpacks".
    return recipe.kind == 0 ? "mods" : "shaderpacks";
}

std::string recipe_target_path(std::string_view game_dir, const OptimisationRecipe& recipe) {
    // The file name is joined unencoded: a sodium row gives the Minecraft folder, then "mods",
    // then "sodium-fabric-0.9.2+mc26.3.jar".
    return inst::path_join(inst::path_join(game_dir, recipe_folder(recipe)), recipe.file_name);
}

}  // namespace tarven
