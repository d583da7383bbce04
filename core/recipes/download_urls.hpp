// Where a recipe's file can be downloaded from: the maker's own mirror first
// when the licence allows it, then the file's address on its platform.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "recipes/recipe_table.hpp"

namespace tarven {

// The maker's download mirror: scheme, host and the path "/tools/". A file
// lies there under its percent-encoded name. The host is a reserved name that
// never resolves until the maker's own is set here, so that no file is asked
// of a stranger's server meanwhile (the official address is tried next).
inline constexpr std::string_view kRecipeMirrorBase = "https://www.tarven.example/tools/";

// `text` with ' ', '%', '\'', '(', ')' and '+' written as %20, %25, %27, %28,
// %29 and %2B; every other byte is copied as it is.
std::string url_encode_path(std::string_view text);

// The addresses to try in order: the mirror (redistributable recipes only),
// then the official address.
std::vector<std::string> recipe_download_urls(const OptimisationRecipe& recipe);

}  // namespace tarven
