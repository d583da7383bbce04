#pragma once

// A journal is a file that anything able to write into the mods folder can
// plant, so recovery acts only on records that name the installer's own files
// directly inside the mods folder it repairs.

#include <string_view>

#include "fs/fs.hpp"
#include "install/journal.hpp"

namespace tarven::inst {

// The records of `journal` whose every path lies directly in `mods_folder`,
// whose parts and asides carry the installer's ".tarven-" work names and
// whose jars end in ".jar". Each record dropped is logged as a warning that
// names `journal_path`.
Journal confine_to_mods_folder(const Fs& fs, std::string_view mods_folder, std::string_view journal_path,
                               const Journal& journal);

}  // namespace tarven::inst
