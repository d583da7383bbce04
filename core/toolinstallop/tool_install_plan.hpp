// What a tool install is asked to do, read and checked from its parameter
// record before anything else happens: which recipe, where its file goes and
// the addresses to fetch it from.
#pragma once

#include <tarven/tarven.h>

#include <string>
#include <string_view>
#include <vector>

#include "recipes/recipe_table.hpp"

namespace tarven {

struct ToolInstallPlan {
    const OptimisationRecipe* recipe = nullptr;  // a row of the recipe table in force
    std::string game_dir;
    // "<game_dir>/mods/<file>" or "<game_dir>/shaderpacks/<file>".
    std::string dest_path;
    // The maker's mirror first when the recipe may be redistributed, then the
    // recipe's own address; never empty.
    std::vector<std::string> urls;
};

// Reads `params`; touches no file. Throws std::invalid_argument, in this
// order: "tool_id is not in the catalogue: <tool_id as given>"; "game_dir is
// required"; "the install engine needs the host file service with the 0.3
// members". A view with a null pointer and a length is refused with the
// sentence of param_text.
ToolInstallPlan plan_tool_install(const tarven_context& context,
                                  const tarven_tool_install_params& params);

// The success JSON of a tool install whose file is at `dest_path`;
// `from_mirror` says that the maker's mirror delivered it.
std::string tool_install_result_json(const OptimisationRecipe& recipe, std::string_view dest_path,
                                     bool from_mirror);

}  // namespace tarven
