#include "agentpackage/part_files.hpp"

#include "fs/path.hpp"

namespace tarven::inst {

std::string part_path(std::string_view folder, std::string_view name) {
    std::string hidden = ".";
    hidden.append(name);
    hidden += ".part";
    return path_join(folder, hidden);
}

void remove_quietly(const Fs& fs, std::string_view path) noexcept {
    try {
        fs.remove_file(path);
    } catch (...) {
        // Best effort: the caller is already on its way out.
    }
}

OutputFile open_fresh_output(const Fs& fs, std::string_view path) {
    fs.remove_file(path);
    return fs.open_output(path, open_exclusive);
}

}  // namespace tarven::inst
