// The album's size-capped disk cache: the site's files stored exactly as
// fetched under short keys ("data/<name>" or "images/<name>"), evicted oldest
// first once the folder grows over the cap. The folder is the whole state.
// Used on one thread only; takes no locks.
#pragma once

#include <optional>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace tarven::qt::album {

// One file found in the cache folder.
struct CacheEntry {
    QString path;  // absolute
    qint64 size = 0;
    QDateTime modified;
};

class AlbumDiskCache {
public:
    // `root` is cleaned; the folder is made by the first successful write.
    AlbumDiskCache(const QString& root, qint64 cap);

    const QString& root() const { return root_; }
    qint64 cap() const { return cap_; }

    // A key is "data/" or "images/" and a file name of 1 to 128 ASCII letters,
    // digits, "_", "." or "-" that does not begin with "." or "-", does not
    // end in "." and holds no "..".
    static bool isValidKey(const QString& key);

    // The key's file inside the cache, or an empty text when the key is
    // refused, when the path would leave the cache, or when the key's folder
    // or file is a symbolic link (a planted link must not redirect a read or
    // a write outside the cache).
    QString pathFor(const QString& key) const;

    // The file's whole content when it is a regular file of at most
    // `maxBytes`; no value for a refused key, no file, a FIFO, a device or a
    // folder in its place, a larger file or a failed read. Never waits.
    std::optional<QByteArray> read(const QString& key, qint64 maxBytes) const;

    // Replaces the key's file with `bytes` in one step, then evicts the oldest
    // files while the folder is over the cap (never the file just written).
    // False, with no earlier file changed, for a refused key, more bytes than
    // the cap, a folder that cannot be made or a save that fails.
    bool write(const QString& key, const QByteArray& bytes);

private:
    void prune(const QString& keep) const;
    static QList<CacheEntry> entries(const QString& folder);

    QString root_;
    qint64 cap_;
};

}  // namespace tarven::qt::album
