/*
 * Writes the recipe catalogue as one JSON object: the mirror base, a fixed user-agent text, and a
 * "tools" array with one object per row of the table in force, in table order. An override set
 * through set_recipe_table_override changes the catalogue too.
 */
#include "recipes/recipes_json.hpp"

#include "json/json_writer.hpp"
#include "recipes/download_urls.hpp"
#include "recipes/recipe_table.hpp"

namespace tarven {
namespace {

// A comma follows every text member, so each object must end with a member not written through
// this function; here that is the urls array or the tools array.
void append_text_member(std::string& out, std::string_view name, std::string_view text) {
    json_append_string_member(out, name, text);
    out.push_back(',');
}

void append_recipe(std::string& out, const OptimisationRecipe& recipe) {
    out.push_back('{');
    append_text_member(out, "id", recipe.id);
    append_text_member(out, "name", recipe.name);
    // kind becomes one of two labels by the same zero test as recipe_folder.
    append_text_member(out, "kind", recipe.kind == 0 ? "MOD" : "SHADER");
    append_text_member(out, "version", recipe.version);
    append_text_member(out, "file_name", recipe.file_name);
    json_append_key(out, "size");
    // size is written as a bare JSON number, not a string.
    out += std::to_string(recipe.size);
    out.push_back(',');
    append_text_member(out, "sha512", recipe.sha512);
    append_text_member(out, "official_url", recipe.official_url);
    // The bool helper writes no comma of its own, so one is pushed after it.
    json_append_bool_member(out, "redistributable", recipe.redistributable);
    out.push_back(',');
    append_text_member(out, "licence", recipe.licence);
    append_text_member(out, "folder", recipe_folder(recipe));
    json_append_key(out, "urls");
    out.push_back('[');
    const char* separator = "";
    // These are the same addresses the download uses, the mirror first when the row is
    // redistributable.
    for (const std::string& url : recipe_download_urls(recipe)) {
        out += separator;
        json_append_string(out, url);
        separator = ",";
    }
    out += "]}";
}

}  // namespace

std::string recipes_catalog_json() {
    std::string out = "{";
    append_text_member(out, "site_base", kRecipeMirrorBase);
    // A fixed text, not passed through checked_user_agent.
    append_text_member(out, "user_agent", "Tarven-Store");
    json_append_key(out, "tools");
    out.push_back('[');
    const char* separator = "";
    for (const OptimisationRecipe& recipe : recipe_table()) {
        out += separator;
        append_recipe(out, recipe);
        separator = ",";
    }
    out += "]}";
    return out;
}

}  // namespace tarven
