#include "agentsetup/whole_file_write.hpp"

#include "fs/path.hpp"

namespace tarven::inst {
namespace {

void write_whole_file(const Fs& fs, std::string_view folder, std::string_view name, std::string_view bytes,
                      std::uint32_t open_mode, bool replace) {
    const std::string target = path_join(folder, name);
    const std::string temporary = hidden_temporary_path(folder, name);
    try {
        // A stale temporary or a link planted at its name is removed, never written through.
        fs.remove_file(temporary);
        OutputFile file = fs.open_output(temporary, open_mode);
        file.write(bytes);
        file.flush();
        file.close();
        if (replace) {
            // A script the user made executable must stay so.
            fs.replace_keeping_permissions(temporary, target);
        } else {
            fs.move(temporary, target, false);
        }
    } catch (...) {
        try {
            fs.remove_file(temporary);
        } catch (...) {
            // The first failure is the one worth reporting.
        }
        throw;
    }
}

}  // namespace

std::string hidden_temporary_path(std::string_view folder, std::string_view name) {
    std::string hidden = ".";
    hidden += name;
    hidden += ".tarven-tmp";
    return path_join(folder, hidden);
}

void create_whole_file(const Fs& fs, std::string_view folder, std::string_view name, std::string_view bytes,
                       std::uint32_t open_mode) {
    write_whole_file(fs, folder, name, bytes, open_mode, false);
}

void replace_whole_file(const Fs& fs, std::string_view folder, std::string_view name, std::string_view bytes) {
    write_whole_file(fs, folder, name, bytes, open_exclusive, true);
}

}  // namespace tarven::inst
