/*
 * Keeps the site's files in a folder under root_, each addressed by a key. pathFor turns a key
 * into a path only after a pattern test, a containment test and a link test all pass, and both
 * read and write go through it. write saves through QSaveFile, so the old file stays until the
 * commit. prune then walks the whole folder, sums the sizes and removes the oldest-modified files
 * until the total fits the cap, sparing the file just written.
 */
#include "qt/album/disk_cache.hpp"

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "qt/store/regular_file.hpp"

namespace tarven::qt::album {
namespace {

// \A and \z rather than ^ and $: a "$" would also match before a final line
// feed and let a file name ending in one through.
const QRegularExpression& keyPattern() {
    // Compiled once and shared by every key test.
    static const QRegularExpression pattern(
        QStringLiteral("\\A(data|images)/[A-Za-z0-9_][A-Za-z0-9_.-]{0,127}\\z"));
    return pattern;
}

bool isSymbolicLink(const QString& path) {
    return QFileInfo(path).isSymbolicLink();
}

}  // namespace

AlbumDiskCache::AlbumDiskCache(const QString& root, qint64 cap)
    : root_(QDir::cleanPath(root)), cap_(cap) {}

// The pattern alone admits a final "." and "..": "images/a..png" or "data/x." match it but are
// refused by the two tests after it.
bool AlbumDiskCache::isValidKey(const QString& key) {
    return keyPattern().match(key).hasMatch() && !key.endsWith(u'.') &&
           !key.contains(QLatin1String(".."));
}

QString AlbumDiskCache::pathFor(const QString& key) const {
    if (!isValidKey(key)) {
        return {};
    }
    const QString path = QDir::cleanPath(root_ + u'/' + key);
    // The prefix includes the "/", so a root of "/c" does not admit a path such as "/c2/data/x".
    if (!path.startsWith(root_ + u'/', Qt::CaseSensitive)) {
        return {};
    }
    // The root may itself be a link (a data folder kept elsewhere); inside
    // it, neither the key's folder nor its file may be one.
    if (isSymbolicLink(QFileInfo(path).path()) || isSymbolicLink(path)) {
        return {};
    }
    return path;
}

std::optional<QByteArray> AlbumDiskCache::read(const QString& key, qint64 maxBytes) const {
    const QString path = pathFor(key);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    RegularFileRead file = readRegularFile(path, maxBytes);
    if (file.status != RegularFileRead::Status::Read) {
        return std::nullopt;
    }
    return std::move(file.bytes);
}

bool AlbumDiskCache::write(const QString& key, const QByteArray& bytes) {
    const QString path = pathFor(key);
    // A file larger than the whole cap could never fit, so it is refused before anything on disk
    // changes.
    if (path.isEmpty() || bytes.size() > cap_) {
        return false;
    }
    // Makes the "data" or "images" folder, and the root with it, on the first write there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        // cancelWriting discards the temporary file, so the earlier file under this key stays as
        // it was.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        return false;
    }
    // Runs after every successful write, so the folder is over the cap only until this returns,
    // unless removals fail.
    prune(path);
    return true;
}

void AlbumDiskCache::prune(const QString& keep) const {
    // Every file under the root counts, whether or not its name is a valid key.
    QList<CacheEntry> found = entries(root_);
    qint64 total = 0;
    for (const CacheEntry& entry : found) {
        total += entry.size;
    }
    if (total <= cap_) {
        return;
    }
    // Oldest first; stable, so files with equal times keep the walk's order.
    std::stable_sort(found.begin(), found.end(), [](const CacheEntry& a, const CacheEntry& b) {
        return a.modified < b.modified;
    });
    // Made absolute to compare with the absolute paths that entries records.
    const QString kept = QFileInfo(keep).absoluteFilePath();
    for (const CacheEntry& entry : found) {
        if (total <= cap_) {
            break;
        }
        if (entry.path == kept) {
            continue;
        }
        // A file that cannot be removed still counts, and the loop goes on to the next one. With
        // cap 100, an older 60-byte file and a newly written 50-byte one total 110, so the 60-byte
        // file goes and 50 remain.
        if (QFile::remove(entry.path)) {
            total -= entry.size;
        }
    }
}

QList<CacheEntry> AlbumDiskCache::entries(const QString& folder) {
    QList<CacheEntry> found;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        found.append(CacheEntry{info.absoluteFilePath(), info.size(),
                                info.fileTime(QFileDevice::FileModificationTime)});
    }
    return found;
}

}  // namespace tarven::qt::album
