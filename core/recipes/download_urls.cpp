/*
 * Lists where a recipe's file can be fetched from, percent-encoding the file name for the mirror's
 * path.
 */
#include "recipes/download_urls.hpp"

namespace tarven {

std::string url_encode_path(std::string_view text) {
    std::string out;
    // This is only the minimum size; each encoded byte adds two more.
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            // "Solas Shader V3.8.zip" becomes "Solas%20Shader%20V3.8.zip". Bytes such as '#' or
            // '?' are not among the six and pass unchanged.
            case ' ': out += "%20"; break;
            case '%': out += "%25"; break;
            case '\'': out += "%27"; break;
            case '(': out += "%28"; break;
            case ')': out += "%29"; break;
            case '+': out += "%2B"; break;
            default: out.push_back(c); break;
        }
    }
    return out;
}

std::vector<std::string> recipe_download_urls(const OptimisationRecipe& recipe) {
    std::vector<std::string> urls;
    // The list holds two addresses for a redistributable recipe and one otherwise; the official
    // address is always last.
    if (recipe.redistributable) urls.push_back(std::string(kRecipeMirrorBase) + url_encode_path(recipe.file_name));
    urls.emplace_back(recipe.official_url);
    return urls;
}

}  // namespace tarven
