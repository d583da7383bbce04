/*
 * Test helpers that write, read, time-stamp and list files straight on disk, without going through
 * the cache, so that tests can plant files and check a cache folder afterwards. The helpers that
 * write and set times use gtest ASSERT macros. A failure therefore returns only from the helper
 * and records a fatal failure for the calling test.
 */
#include "cache_files.hpp"

#include <utime.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tarven::qt::album::test {

void putFile(const QString& path, const QByteArray& bytes) {
    // Creates any missing parent folders first, so a file can be planted several levels deep in an
    // empty temporary folder.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void setModified(const QString& path, std::time_t when) {
    // utimbuf holds the access time, then the modification time; both get the same value.
    const utimbuf times{when, when};
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0) << path.toStdString();
}

QStringList listTree(const QString& folder) {
    QStringList found;
    // Hidden and System make dot files, links and FIFOs appear; the later sort makes the result
    // independent of directory order.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        found.append(base.relativeFilePath(it.next()));
    }
    found.sort();
    return found;
}

}  // namespace tarven::qt::album::test
