/*
 * Turns install parameters into a plan, and writes the JSON result of a finished tool install.
 * Planning throws std::invalid_argument at the first bad input, before any plan field is set.
 */
#include "toolinstallop/tool_install_plan.hpp"

#include <stdexcept>

#include "capi/context.hpp"
#include "fs/text.hpp"
#include "json/json_writer.hpp"
#include "ops/param_text.hpp"
#include "recipes/download_urls.hpp"

namespace tarven {

ToolInstallPlan plan_tool_install(const tarven_context& context,
                                  const tarven_tool_install_params& params) {
    const std::string_view tool_id = param_text(params.tool_id, "tool_id");
    // The id goes through inst::trim_copy for the lookup, while the error message quotes the id as
    // given.
    const OptimisationRecipe* recipe = find_recipe(inst::trim_copy(tool_id));
    if (recipe == nullptr) {
        throw std::invalid_argument("tool_id is not in the catalogue: " + std::string(tool_id));
    }
    const std::string_view game_dir = param_text(params.game_dir, "game_dir");
    if (game_dir.empty()) throw std::invalid_argument("game_dir is required");
    // The file service check comes after the parameter checks, so bad parameters are reported
    // first.
    if (!has_fs_0_3(&context)) {
        throw std::invalid_argument(
            "the install engine needs the host file service with the 0.3 members");
    }

    ToolInstallPlan plan;
    plan.recipe = recipe;
    plan.game_dir = game_dir;
    // The destination path and the download addresses both come from the recipe; the addresses are
    // kept in order.
    plan.dest_path = recipe_target_path(game_dir, *recipe);
    plan.urls = recipe_download_urls(*recipe);
    return plan;
}

std::string tool_install_result_json(const OptimisationRecipe& recipe, std::string_view dest_path,
                                     bool from_mirror) {
    // The object is written by hand: a comma follows each member except the last, and then the
    // brace closes it.
    std::string json = "{";
    json_append_key(json, "ok");
    json += "true,";
    json_append_string_member(json, "operation", "tool_install");
    json += ',';
    json_append_string_member(json, "id", recipe.id);
    json += ',';
    json_append_string_member(json, "name", recipe.name);
    json += ',';
    // Kind 0 gives "MOD", and any other value gives "SHADER".
    json_append_string_member(json, "kind", recipe.kind == 0 ? "MOD" : "SHADER");
    json += ',';
    json_append_string_member(json, "folder", recipe_folder(recipe));
    json += ',';
    json_append_string_member(json, "file_name", recipe.file_name);
    json += ',';
    json_append_string_member(json, "path", dest_path);
    json += ',';
    // from_mirror true gives "site"; otherwise the source is "official".
    json_append_string_member(json, "source", from_mirror ? "site" : "official");
    json += ',';
    json_append_string_member(json, "message", std::string(recipe.name) + " is installed.");
    json += '}';
    return json;
}

}  // namespace tarven
