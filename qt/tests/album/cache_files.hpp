// Small file helpers for the cache tests: files placed "by other means",
// modification times set with utime, and a folder's file listing.
#pragma once

#include <ctime>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarven::qt::album::test {

// Writes `bytes` to `path`, making its folders.
void putFile(const QString& path, const QByteArray& bytes);

// The file's content; an empty array when it cannot be read.
QByteArray fileBytes(const QString& path);

// Sets the file's access and modification times.
void setModified(const QString& path, std::time_t when);

// Every entry below `folder` (files, links, hidden ones), relative and sorted.
QStringList listTree(const QString& folder);

}  // namespace tarven::qt::album::test
