// Folders and files that only their owner may read: the data folder and the
// files in it that may hold a secret. Each gets its narrow mode when it is
// created, never afterwards, so there is no moment in which others can read
// it, not even when the program dies half-way.
#pragma once

#include <QByteArray>
#include <QString>

namespace tarven::qt {

// Creates every missing folder of `path` with mode 0700; folders that exist
// keep their mode. True when `path` is a folder afterwards.
bool makePrivateFolder(const QString& path);

// Replaces the file at `path` by `content` through "<path>.tarven-tmp",
// created with mode 0600 and without following a link, synced, then renamed
// over `path` (a link at `path` is replaced, not followed). False, with the
// old file (or no file) left and no temporary file, when any step fails.
bool savePrivateFile(const QString& path, const QByteArray& content);

}  // namespace tarven::qt
