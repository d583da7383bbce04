// The optimisation-tool entry points: the catalogue and whether one tool is
// in a game folder.
#include <string>

#include <tarven/tarven.h>

#include "capi/buffer.hpp"
#include "capi/entry_point.hpp"
#include "entries/arguments.hpp"
#include "fs/fs.hpp"
#include "fs/text.hpp"
#include "entries/install_entry.hpp"
#include "recipes/recipe_table.hpp"
#include "recipes/recipes_json.hpp"

namespace {

// Only a file of the recipe's exact size is hashed.
bool holds_recipe_file(const tarven::inst::Fs& fs, std::string_view game_dir, const tarven::OptimisationRecipe& recipe) {
    // The target path comes from recipe_target_path, and stat follows links and reports the size
    // in the same call.
    const std::string path = tarven::recipe_target_path(game_dir, recipe);
    std::uint64_t size = 0;
    if (fs.stat(path, true, &size) != tarven::inst::FileKind::file) return false;
    // A negative size in the table never matches. It is tested before the cast, so it cannot wrap
    // to a huge unsigned size.
    if (recipe.size < 0 || size != static_cast<std::uint64_t>(recipe.size)) return false;
    // The computed digest is lowercased, so only a lowercase sha512 in the recipe can match.
    return tarven::inst::lower_copy(fs.sha512_of(path)) == recipe.sha512;
}

}  // namespace

extern "C" {

// Needs no context because the catalogue comes from recipes_catalog_json alone, so plain
// run_entry_point is used instead of the install wrapper.
TARVEN_API int tarven_tool_catalog_json(tarven_buffer* out_json, tarven_error* error) {
    return tarven::run_entry_point(error, [&] {
        if (out_json == nullptr) return tarven::refuse_argument(error, "out_json is required");
        return tarven::copy_out(tarven::recipes_catalog_json(), out_json);
    });
}

TARVEN_API int tarven_tool_installed(tarven_context* ctx, const char* game_dir, uint64_t game_dir_length,
                                     const char* tool_id, uint64_t tool_id_length, int32_t* out_installed,
                                     tarven_error* error) {
    return tarven::run_install_entry(error, [&] {
        if (const int status = tarven::require_install_fs(ctx, error); status != TARVEN_OK) return status;
        if (out_installed == nullptr || !tarven::text_present(game_dir, game_dir_length)) {
            return tarven::refuse_argument(error, "game_dir and out_installed are required");
        }
        const std::string_view id = tarven::text_of(tool_id, tool_id_length);
        // The lookup uses the trimmed id, so surrounding spaces are accepted, while the refusal
        // quotes the id as given.
        const tarven::OptimisationRecipe* recipe = tarven::find_recipe(tarven::inst::trim_copy(id));
        if (recipe == nullptr) {
            return tarven::refuse_argument(error, "tool_id is not in the catalogue: " + std::string(id));
        }
        *out_installed = 0;
        // out_installed was just set to 0, so a failure thrown by the file checks leaves 0 rather
        // than whatever the caller had there.
        const tarven::inst::Fs fs(ctx);
        if (holds_recipe_file(fs, tarven::text_of(game_dir, game_dir_length), *recipe)) *out_installed = 1;
        return int{TARVEN_OK};
    });
}

}  // extern "C"
