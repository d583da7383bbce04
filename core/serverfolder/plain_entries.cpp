/*
 * Lists a folder through Fs and drops the entries whose names fail is_plain_file_name, keeping the
 * listing's order.
 */
#include "serverfolder/plain_entries.hpp"

#include <vector>

#include "text/file_names.hpp"

namespace tarven::inst {

std::vector<DirEntry> plain_entries(const Fs& fs, std::string_view folder) {
    std::vector<DirEntry> entries = fs.list(folder);
    // erase_if keeps the remaining entries in order, which the stable sort in find_start_scripts
    // needs for names that compare equal.
    std::erase_if(entries, [](const DirEntry& entry) { return !is_plain_file_name(entry.name); });
    return entries;
}

}  // namespace tarven::inst
