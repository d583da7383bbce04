#pragma once

// Whether a folder looks like a Minecraft dedicated-server folder: it has a
// mods folder, a server jar, or a start script that runs Java. Any folder with
// a mods folder counts, a player's game folder included.

#include <string_view>

#include "fs/fs.hpp"

namespace tarven::inst {

// Never throws an IoError: what cannot be inspected counts as absent.
bool is_server_folder(const Fs& fs, std::string_view folder);

}  // namespace tarven::inst
