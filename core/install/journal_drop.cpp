#include "install/journal_drop.hpp"

#include <string>

#include "fs/io_error.hpp"

namespace tarven::inst {

void drop_journal(const Fs& fs, std::string_view journal_path) {
    const std::string retired = std::string(journal_path) + ".tarven-tmp";
    fs.move(journal_path, retired, true);
    try {
        fs.remove_file(retired);
    } catch (const IoError&) {
        // No longer a journal: the next recovery removes it as a stray.
    }
}

}  // namespace tarven::inst
