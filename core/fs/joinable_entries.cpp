/*
 * Drops from Fs::list's sorted entries every name that path_join would not append as one single
 * component.
 */
#include "fs/joinable_entries.hpp"

namespace tarven::inst {
namespace {

// Rejects empty names, "." and "..", and any name holding '/' or '\', such as "a\b.jar".
bool joins_as_itself(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

std::vector<DirEntry> joinable_entries(const Fs& fs, std::string_view folder) {
    std::vector<DirEntry> entries = fs.list(folder);
    std::erase_if(entries, [](const DirEntry& entry) { return !joins_as_itself(entry.name); });
    return entries;
}

}  // namespace tarven::inst
