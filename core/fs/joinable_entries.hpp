#pragma once

// A folder's entries as code that joins them onto the folder sees them.

#include <string_view>
#include <vector>

#include "fs/fs.hpp"

namespace tarven::inst {

// The folder's entries (Fs::list, whose IoError passes on) without those
// whose path_join with the folder would name some other place: path_join
// reads '/' and '\' in a name as separators, while on Linux "..\..\x.jar" is
// one file name, which joined would lead out of the folder. Every other name,
// however odd, joins to the entry itself and is kept.
std::vector<DirEntry> joinable_entries(const Fs& fs, std::string_view folder);

}  // namespace tarven::inst
