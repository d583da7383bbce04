#pragma once

#include <string_view>

#include "fs/fs.hpp"

namespace tarven::inst {

// Copies the file or folder at `from` to `to`, following symbolic links at
// every level: a link to a file becomes a regular file with the target's
// bytes, a link to a folder a folder with its contents. Folders are created
// with their parents; every file is copied to "<to>.tarven-tmp", flushed to
// disk and renamed onto its name, so no name ever holds part of a file. A
// missing source, a dangling link or anything that is neither file nor
// folder is passed over, and so is a link that leads back into a folder being
// copied, whose contents the copy already holds, and an entry whose name a
// join would split (joinable_entries), which stays only where it is. Nothing
// is rolled back: a failure leaves what was copied so far.
void copy_tree(const Fs& fs, std::string_view from, std::string_view to);

// copy_tree for copying over files that must survive a failed read: a
// destination is either as it was or wholly replaced. A link that leads back
// into a folder being copied is refused with an IoError naming it.
void copy_tree_into_place(const Fs& fs, std::string_view from, std::string_view to);

}  // namespace tarven::inst
