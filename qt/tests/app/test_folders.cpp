/*
 * Writes files together with their folders, and runs the Python tree digest over the given roots.
 */
#include "test_folders.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace tarven::qt::test {

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(content);
}

QStringList treeDigests(const QStringList& roots) {
    QProcess python;
    python.start(QStringLiteral(TARVEN_PYTHON), QStringList{QStringLiteral(TARVEN_TREE_DIGEST)} + roots);
    // After 30 s or a failed start, whatever output was read so far, possibly none, is what gets
    // returned.
    python.waitForFinished(30000);
    return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace tarven::qt::test
