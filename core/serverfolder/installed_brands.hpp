#pragma once

// Which of the maker's server-side brands already sit in a server folder's
// mods folder, judged by the mod ids their jars declare.

#include <string>
#include <string_view>
#include <vector>

#include "fs/fs.hpp"

namespace tarven::inst {

// Brand block keys in brand-table order; client-only brands never count. A
// missing mods folder gives none; the file layer's errors pass on.
std::vector<std::string> installed_brands(const Fs& fs, std::string_view folder);

}  // namespace tarven::inst
