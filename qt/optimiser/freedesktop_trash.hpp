// The user's Trash as the freedesktop.org Trash specification lays it out,
// reached through descriptors only: a file is moved from the folder it was
// checked in, never by its path again, and only into a trash folder that
// belongs to the user.
//
// Which trash takes a file:
//   - the home trash, $XDG_DATA_HOME/Trash (else ~/.local/share/Trash), when
//     the file's folder is on the same mount as the data folder;
//   - else the trash of the top directory of the file's mount:
//     $topdir/.Trash/$uid when $topdir/.Trash is a real folder (not a link)
//     of root with the sticky bit; otherwise $topdir/.Trash-$uid, made with
//     mode 0700 or used only when it is a real folder of the user with mode
//     0700.
// Where none of them can be used the file stays where it is.
#pragma once

#include <sys/stat.h>

#include <string_view>

namespace tarven::qt {

// Moves the entry `name` of the open folder `folder` into the user's Trash,
// as long as it is still the regular file `checked` (same device and inode).
// Its .trashinfo record is written first (created exclusively, owner-only,
// the original path percent-encoded: absolute in the home trash, relative to
// the top directory in a top directory's trash); the file itself is renamed,
// never copied, and never replaces another. A name too long for its record's
// name is shortened in the trash; the record keeps the whole path. An entry
// swapped in for the file that cannot go back stays with its record, so
// nothing is in the trash without one. True when the file was moved.
bool moveToTrash(int folder, std::string_view name, const struct stat& checked);

}  // namespace tarven::qt
