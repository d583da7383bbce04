// Small helpers of the start-up tests: files and folders made in a temporary
// folder, and the Python tree digest as the oracle of "unchanged".
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarven::qt::test {

// Writes `content` to `path`, making its folders.
void writeFile(const QString& path, const QByteArray& content);

// Python's digest of each tree (names, kinds, modes, bytes, links), in order.
QStringList treeDigests(const QStringList& roots);

}  // namespace tarven::qt::test
