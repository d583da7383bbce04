// The optimisation recipes the program can put into a Minecraft folder: two
// renderer mods and seven shader packs published by other parties on
// Modrinth. The built-in table is constant; a caller (tests, for instance)
// can put a table of its own in force for the whole process.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarven {

// One recipe. The texts are views of text that outlives every use of the row.
struct OptimisationRecipe {
    std::string_view id;         // unique in its table
    std::string_view name;       // shown to the user
    std::int32_t kind = 0;       // 0 a mod, anything else a shader pack
    std::string_view version;
    std::string_view file_name;  // as published and as placed
    std::int64_t size = 0;       // bytes
    std::string_view sha512;     // 128 lower-case hex digits
    std::string_view official_url;  // the file on the platform's own download host
    bool redistributable = false;   // the licence lets the maker offer the file from its mirror
    std::string_view licence;
};

// The table in force: the replacement when one is set, else the built-in one.
std::span<const OptimisationRecipe> recipe_table();

// Puts `table` in force for every function here until the next call; null
// puts the built-in table back. The caller keeps `table` alive meanwhile, and
// changes it only while no other thread uses these functions.
void set_recipe_table_override(const std::vector<OptimisationRecipe>* table);

// The first row of the table in force whose id equals `id` byte for byte, or null.
const OptimisationRecipe* find_recipe(std::string_view id);

// "mods" for a mod, "shaderpacks" for a shader pack: the folder under the
// Minecraft folder that the file goes into.
std::string_view recipe_folder(const OptimisationRecipe& recipe);

// Where the recipe's file goes in the Minecraft folder `game_dir`: its
// folder there, then its file name.
std::string recipe_target_path(std::string_view game_dir, const OptimisationRecipe& recipe);

}  // namespace tarven
