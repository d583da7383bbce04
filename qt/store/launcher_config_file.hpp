// The launcher configuration file as the host meets it: its bytes read within
// bounds, their meaning decided by the core alone (so that the window and the
// saved file always agree), and whatever reading could not use kept aside
// before a save writes over it.
#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>

namespace tarven::qt {

// Larger files count as unreadable, as they do for the core.
inline constexpr std::int64_t kLauncherConfigMaxBytes = 4 * 1024 * 1024;

struct LauncherConfigRead {
    bool ok = false;        // false when the path cannot be inspected or the core failed
    QString error;          // the core's message then, or empty
    QByteArray state;       // the state JSON; the defaults for what could not be used
    bool unusable = false;  // something is at the path that reading could not use
};

// The state of the file at `path`: missing, not a regular file, too large,
// unreadable, not UTF-8 or no JSON object all give the defaults, as the core
// reads them. A path that cannot even be inspected (a link loop, a folder
// on the way that may not be searched) is no reading at all.
LauncherConfigRead readLauncherConfig(const QString& path);

// Keeps whatever is at `path` (a file, a FIFO, a link) under the first free
// name "<path>.unreadable-N", N from 1, made readable by its owner only; the
// original stays in place until a save replaces it. The kept path, or empty
// when nothing could be kept. Logs both names.
QString keepUnusableBeside(const QString& path);

}  // namespace tarven::qt
