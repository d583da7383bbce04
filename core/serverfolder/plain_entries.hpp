#pragma once

// A server folder's entries as the start-script and server-jar searches see
// them.

#include <string_view>
#include <vector>

#include "fs/fs.hpp"

namespace tarven::inst {

// The folder's entries (Fs::list, whose IoError passes on) without those
// whose names are not plain file names (is_plain_file_name): a file named
// "..\..\x.sh" would be joined into a path that leaves the folder.
std::vector<DirEntry> plain_entries(const Fs& fs, std::string_view folder);

}  // namespace tarven::inst
