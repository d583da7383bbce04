// Moving old scratch files to the user's Trash. The paths come from a scan
// that may be hours old, in folders that other users may own, so each one is
// checked again right before its move, and the file checked is the one moved:
// it leaves the folder that the check opened, by that folder's descriptor.
#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

namespace tarven::qt {

// Moves each path that may go to the Trash now to the Trash (a rename, never
// a copy or a removal); stops between files once `stop` is set. Returns how
// many moves succeeded. A path may go when it lies below one of `roots` (the
// scanned folders), has no "." or ".." part, reaches its file through real
// folders only (no symbolic link below the root), none of which the scan
// passes over (the home and data folders, `spared`, any Trash), and names a
// regular file of this user that was neither read nor changed in the last 7
// days. As root (real uid 0) nothing may go.
int cleanUpWork(const QStringList& paths, const QStringList& roots, const QStringList& spared,
                const std::atomic<bool>& stop);

// Makes the user's data folder (XDG_DATA_HOME, else ~/.local/share) with
// mode 0700 when it is missing, so that a fresh account gets a Trash.
void ensureDataFolder();

}  // namespace tarven::qt
