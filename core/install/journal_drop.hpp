#pragma once

// Dropping an install journal once what it describes is finished or undone.

#include <string_view>

#include "fs/fs.hpp"

namespace tarven::inst {

// Renames the journal onto its temporary name, then removes that. Removing a
// file is not durable until its folder is synced, and the rename syncs it: a
// power cut can no longer bring back a jar the install placed and the undo
// removed while the journal that would undo it again is gone. The name the
// rename leaves is a stray that recovery sweeps. When the rename fails the
// journal is removed in place; the file layer's IoError of that removal
// passes through. A failing removal of the temporary is left to the sweep.
void drop_journal(const Fs& fs, std::string_view journal_path);

}  // namespace tarven::inst
