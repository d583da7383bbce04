#include "install/journal_drop.hpp"

#include <string>

#include "fs/io_error.hpp"

namespace tarven::inst {

void drop_journal(const Fs& fs, std::string_view journal_path) {
    const std::string retired = std::string(journal_path) + ".tarven-tmp";
    try {
        fs.move(journal_path, retired, true);
    } catch (const IoError&) {
        // Something stands at the temporary name (a folder someone made):
        // the journal still has to go, only without the sync.
        fs.remove_file(journal_path);
        return;
    }
    try {
        fs.remove_file(retired);
    } catch (const IoError&) {
        // No longer a journal: the next recovery removes it as a stray.
    }
}

}  // namespace tarven::inst
