// Replacing a file whole, so that a reader never sees half of it. In the small
// file library: the program's start-up writes through it too, without the
// store bridge.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarven::qt {

// Replaces the file at `path` by `content` through a temporary file beside
// it; false, with the old file (or no file) left, when any step fails.
bool saveWholeFile(const QString& path, const QByteArray& content);

}  // namespace tarven::qt
